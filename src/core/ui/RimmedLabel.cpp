#include "core/ui/RimmedLabel.h"

#include <cmath>
#include <numbers>

namespace harvelle {

RimmedLabel::RimmedLabel(const std::string& text, Rect box, double size, Color color) {
    // A tint would colour a rim that was part of the font, so the rim is a ring of untinted copies.
    constexpr int COPIES = 8;
    const double rim = 2 + size / 25;
    for (int copy = 0; copy < COPIES; ++copy) {
        const double angle = 2 * std::numbers::pi * copy / COPIES;
        TextField& label = addLabel(text, box, Fonts::ink(size));
        label.setPosition(label.position() + Point{std::cos(angle), std::sin(angle)} * rim);
    }
    addLabel(text, box, Fonts::ink(size)).setColor(color);
}

} // namespace harvelle
