/*
 * Offers a trigger for each playable row and then mows the chosen one. drive sends the tractor
 * across, and each update of its tween calls mow, which hits the pieces that its rear has passed.
 * hits_ carries the tally from update to update and becomes the award at the end.
 */
#include "core/screens/game/Tractor.h"

#include "core/objects/TractorTrigger.h"
#include "core/screens/game/Attempt.h"
#include "core/util/SoundManager.h"

#include <algorithm>

namespace harvelle {

Tractor::Tractor(Attempt& attempt) : Concern(attempt), triggers_(board_.add<Sprite>()) {}

void Tractor::showTriggers() {
    const auto isCell = [](const Tile* tile) { return tile->type() != TILE_PASS_THROUGH; };
    for (int row = Constants::FIRST_VISIBLE_ROW; row < Constants::SIZE_BOARD_ROWS; ++row) {
        if (std::ranges::any_of(board_.row(row), isCell))
            triggers_.add<TractorTrigger>(row).setPosition(triggerPosition(row));
    }
}

void Tractor::hideTriggers() {
    triggers_.disposeChildren();
}

void Tractor::drive(int row, Callback done) {
    playSound("mixer_loopable_op1");
    hideTriggers();
    hits_ = 0;

    // Mirrored to face right, so its x is its front.
    Image& tractor = attempt_.aboveBoard().addImage("booster_big_02", triggerPosition(row));
    // Read before the wobble starts, so the rear stays a fixed distance behind the front.
    const double length = tractor.width();
    tractor.setX(tractor.x() + length);
    tractor.setScaleX(-1);
    tractor.tween(0.5s).to(Prop::scaleX, -0.95).to(Prop::scaleY, 0.9).yoyo();
    // The front runs one length past the board's width, so that the rear gets across the last
    // column too.
    tractor.tween(2s)
        .to(Prop::x, board_.localBounds().width + length)
        .onUpdate([this, &tractor, row, length](double) { mow(row, tractor.x() - length); })
        .then([this, row, done = std::move(done)] {
            const Tile& middle = *board_.tileAt(row, Constants::SIZE_BOARD_COLS / 2);
            attempt_.effects.award(middle, hits_ * Constants::POINTS_PER_ITEM);
            done();
        })
        .thenDispose();
}

// Shared by trigger and tractor, so the drive starts where the trigger stood. Row 5 gives a y of
// 4.4 cells.
Point Tractor::triggerPosition(int row) const {
    const double cell = Tile::getSize();
    return {board_.shape().x + cell / 2 - 50, (row - 0.6) * cell};
}

// Runs again on each update. If column 0 is empty and the piece in column 1 stays after its hit,
// hits_ is 1, so the next walk starts at column 1 and hits it again; hits_ is then 2 and the piece
// is left alone.
void Tractor::mow(int row, double rear) {
    // The walk starts at the number of hits, so every gap in the row is worth a further hit on a piece that
    // stays.
    for (int column = hits_; column < Constants::SIZE_BOARD_COLS; ++column) {
        const Tile& tile = *board_.tileAt(row, column);
        if (tile.item() && tile.x() < rear) {
            attempt_.effects.doDust(tile.position(), {50, 0});
            attempt_.removal.removeOrMutateItem(tile.item());
            ++hits_;
        }
    }
}

} // namespace harvelle
