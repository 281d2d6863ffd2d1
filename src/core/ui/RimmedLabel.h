#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A text in a dark colour, with a white rim that lifts it off the board. It takes no touches.
class RimmedLabel : public BrisklaneSprite {
public:
    RimmedLabel(const std::string& text, Rect box, double size, Color color);
};

} // namespace harvelle
