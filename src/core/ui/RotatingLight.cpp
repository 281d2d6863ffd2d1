/*
 * Turns a picture of rays a little on each frame, with an optional box picture over it.
 */
#include "core/ui/RotatingLight.h"

#include <numbers>

namespace harvelle {
namespace {

// Five degrees in radians: 72 frames make a full turn.
constexpr double TURN_PER_FRAME = 5 * std::numbers::pi / 180;

} // namespace

RotatingLight::RotatingLight(bool withBg) : appleLight_(addImage("apple_light", {}, Anchor::center)) {
    appleLight_.setScale(0.7);
    if (withBg)
        addImage("big_bg_box", {}, Anchor::center);
    everyFrame([this] { appleLight_.setRotation(appleLight_.rotation() + TURN_PER_FRAME); });
}

Rect RotatingLight::localBounds() const {
    return Rect::around({}, appleLight_.texture().size());
}

} // namespace harvelle
