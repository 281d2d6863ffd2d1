/*
 * Follows one press from touch to release and paints the button to match. The state is pressedAt_,
 * the point where the finger came down: it is set only at the start of a touch, and clearing it
 * ends the press. A release that still counts sends TRIGGERED.
 */
#include "display/Button.h"

#include "display/Painter.h"

#include <cmath>

namespace display {
namespace {

/// How far a finger may slip and still mean a press.
constexpr double DRAG_DISTANCE = 20;
constexpr double HELD_SCALE = 0.92;

} // namespace

Button::Button(Texture up, std::optional<Texture> down) : up_(std::move(up)), down_(std::move(down)) {
    on(TOUCH, input_, [this](const Touch& touch) { follow(touch); });
}

void Button::setTextures(Texture up, std::optional<Texture> down) {
    up_ = std::move(up);
    down_ = std::move(down);
}

// Disabling drops a press under way, so enabling again before the finger lifts does not trigger
// it.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        pressedAt_.reset();
}

Rect Button::localBounds() const {
    return {0, 0, up_.width(), up_.height()};
}

Node* Button::hitTest(Point point) {
    Node* child = Sprite::hitTest(point);
    return child ? child : Node::hitTest(point); // the face is no child
}

void Button::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::began && enabled_)
        pressedAt_ = touch.position;
    if (!pressedAt_)
        return;

    const Point slip = touch.position - *pressedAt_;
    // A slip of (12, 16) is exactly 20 and still counts. Beyond that the press is gone, even if
    // the finger comes back.
    if (std::hypot(slip.x, slip.y) > DRAG_DISTANCE) {
        pressedAt_.reset();
    } else if (touch.phase == TouchPhase::ended) {
        // Cleared before the dispatch, so that listeners find the button already released.
        pressedAt_.reset();
        if (isWithinReach())
            dispatch(TRIGGERED);
    }
}

/// A screen may have been locked or hidden while the finger was down.
bool Button::isWithinReach() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->visible() || !node->touchable())
            return false;
    }
    return stage() != nullptr;
}

void Button::paintOn(Painter& painter, const Look& look) {
    Look face = look;
    if (pressedAt_ && !down_) {
        // Half of the lost size goes to each side, which keeps the centre in place: a 200 by 100
        // face shifts by (8, 4).
        const Point shift = Point{up_.width(), up_.height()} * ((1 - HELD_SCALE) / 2);
        face.matrix = Matrix{HELD_SCALE, 0, 0, HELD_SCALE, shift.x, shift.y}.then(look.matrix);
    }
    painter.draw(face, pressedAt_ && down_ ? *down_ : up_);
    // The children are painted with the face's look, so they shrink along with it.
    Sprite::paintOn(painter, face);
}

} // namespace display
