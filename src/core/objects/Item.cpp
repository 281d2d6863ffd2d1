/*
 * Gives every piece its glow and highlight, its tie to a cell and its small animations. The two
 * pictures are added before a subclass adds its own, so they lie beneath them. Piece and cell
 * point at each other, and leaveTile undoes both sides.
 */
#include "core/objects/Item.h"

#include "core/objects/Tile.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {

using CustomTransitions::easeBackToStart;

Item::Item(ItemType type)
    : type_(type), glow_(addImage("glow", {}, Anchor::center)),
      highlight_(addImage("item_active", {}, Anchor::center)) {
    highlight_.scaleToWidth(Tile::getSize());
    glow_.setAlpha(0);
    highlight_.setVisible(false);
}

void Item::leaveTile() {
    // The cell may hold another piece by now, which must not be cleared away.
    if (tile_ && tile_->item() == this)
        tile_->setItem(nullptr);
    tile_ = nullptr;
}

void Item::discard() {
    // The cell holds a plain pointer, so it must let go before the piece is released.
    leaveTile();
    release();
}

void Item::setActive(bool active) {
    highlight_.setVisible(active);
}

void Item::wobble() {
    constexpr double HEIGHT = 5;
    // Moving the pivot shifts the picture while the position stays that of the cell. A hidden
    // piece does not move, but the sound plays all the same.
    if (visible())
        animate(0.2s, easeBackToStart, [this](double share) { setPivot({0, HEIGHT * share}); });
    playSound("clack");
}

void Item::hint() {
    bringToFront();
    glow_.tween(1s, easeBackToStart).fadeTo(1);
    glow_.tween(1s).to(Prop::rotation, 1);
    tween(1s, easeBackToStart).scaleTo(1.2);
}

Rect Item::localBounds() const {
    const double size = Tile::getSize();
    return Rect::around({}, {size, size});
}

// Returns the piece itself and not one of its pictures, over the full square of a cell whatever
// the art's shape. A piece without a cell cannot be touched.
Node* Item::hitTest(Point point) {
    return tile_ && visible() && touchable() && localBounds().contains(point) ? this : nullptr;
}

void Item::resetItem() {
    // Only the piece's own side of the tie is cut here; a cell that still holds it needs leaveTile
    // first.
    tile_ = nullptr;
    isTriggered = false;
    isMovingLastRound = false;
    setPosition({});
    setPivot({});
    setScale(1);
    setAlpha(1);
    setVisible(true);
    setTouchable(true);
    setActive(false);
    // A running hint would otherwise go on changing the alpha set next.
    glow_.stopTweens();
    glow_.setAlpha(0);
}

// Each play sets up the next wait, so one call keeps the clip going. The clip and the juggler are
// held by reference and must last as long as a wait is pending.
void Item::idle(MovieClip& clip, Seconds shortest, Juggler& juggler) {
    const auto play = [this, &clip, shortest, &juggler] {
        clip.playOnce();
        idle(clip, shortest, juggler);
    };
    // The random part keeps pieces from moving in step: with a shortest wait of 2 s and a draw of
    // 0.25, the clip plays after 27 s.
    delay(shortest + 100s * Util::decoration().uniform(), play, juggler);
}

} // namespace harvelle
