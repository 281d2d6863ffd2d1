#pragma once

#include "core/Display.h"

namespace harvelle {

/// The bitmap fonts, as text styles. Brown and Pink carry their own colour; White and Shout take a light
/// tint, Ink any.
struct Fonts {
    static TextStyle brown(double size, HAlign h = HAlign::center, VAlign v = VAlign::center) {
        return {"Brown", size, WHITE, h, v};
    }
    static TextStyle pink(double size, HAlign h = HAlign::center, VAlign v = VAlign::center) {
        return {"Pink", size, WHITE, h, v};
    }
    static TextStyle white(double size, HAlign h = HAlign::center, VAlign v = VAlign::center) {
        return {"White", size, WHITE, h, v};
    }
    static TextStyle ink(double size, HAlign h = HAlign::center, VAlign v = VAlign::center) {
        return {"Ink", size, WHITE, h, v};
    }
    static TextStyle shout(double size, HAlign h = HAlign::center, VAlign v = VAlign::center) {
        return {"Shout", size, WHITE, h, v};
    }
};

} // namespace harvelle
