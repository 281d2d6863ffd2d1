/*
 * Moves pieces down the board in passes, each of which shifts a piece by at most one step. `drop`
 * pairs empty cells with their sources through `findSource`, changes the cells at once in `move`,
 * and leaves only the picture to the tween in `showFalls`. That tween and the settling timer share
 * `wait_`, so a call during either is ignored. `isMovingLastRound` carries a piece's motion over
 * from one pass to the next.
 */
#include "core/screens/game/Gravity.h"

#include "core/objects/Animal.h"
#include "core/screens/game/Attempt.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

namespace {

constexpr Seconds FIRST_PASS_TIME = 0.245s;
constexpr Seconds PASS_TIME = FIRST_PASS_TIME / 2;
constexpr Seconds SETTLE_TIME = 300ms;
constexpr int LOWEST_HIDDEN_ROW = Constants::FIRST_VISIBLE_ROW - 1;
constexpr int BOTTOM_ROW = Constants::SIZE_BOARD_ROWS - 1;

// Row 0 has nothing above it, so it can be stocked but never fed by a fall.
bool wantsPiece(const Tile& tile) {
    return !tile.item() && tile.row() > 0 && tile.type() != TILE_PASS_THROUGH && tile.type() != TILE_BLOCKED;
}

} // namespace

void Gravity::drop(const Callback& settled) {
    if (wait_.active())
        return;

    // From the bottom up, so that a whole column steps down together.
    std::vector<Fall> falls;
    for (int row = BOTTOM_ROW; row >= 0; --row) {
        for (Tile* tile : board_.row(row)) {
            if (wantsPiece(*tile)) {
                if (Tile* source = findSource(*tile, Util::random().uniform() < 0.5 ? -1 : 1))
                    falls.push_back(move(*source, *tile));
            } else if (Item* landed = tile->item(); landed && landed->isMovingLastRound) {
                // A piece that fell in the last pass and was not taken by a cell below in this one
                // has come to rest.
                landed->isMovingLastRound = false;
                landed->wobble();
            }
        }
    }

    if (falls.empty())
        wait_ = attempt_.timeout(SETTLE_TIME, settled);
    else
        showFalls(std::move(falls));
    // Cleared only now, because `showFalls` reads it for the length of the pass.
    firstPass_ = false;
}

bool Gravity::isSettled() const {
    return std::ranges::none_of(board_.visibleTiles(), [this](const Tile* tile) {
        return wantsPiece(*tile) && findSource(*tile, 1);
    });
}

void Gravity::startAfresh() {
    firstPass_ = true;
}

void Gravity::refillTheEmptyHiddenTiles() {
    for (int row = 0; row < LOWEST_HIDDEN_ROW; ++row) {
        for (Tile* tile : board_.row(row)) {
            if (!tile->item())
                attempt_.factory.addDroppableItem(*tile);
        }
    }
}

void Gravity::addNewPieces() {
    // Stops at the first occupied cell of a column; a gap below that is left for falling to fill.
    for (int column = 0; column < Constants::SIZE_BOARD_COLS; ++column) {
        for (int row = 0; row <= LOWEST_HIDDEN_ROW && !board_.itemAt(row, column); ++row)
            attempt_.factory.addDroppableItem(*board_.tileAt(row, column));
    }
}

bool Gravity::checkAnimalsAtTheBottom() {
    for (const Tile* tile : board_.row(BOTTOM_ROW)) {
        if (auto* animal = as<Animal>(tile->item())) {
            playSound("fruit_collection_op1");
            animal->isDisposable = true;
            attempt_.removal.removeOrMutateItem(animal);
            return true;
        }
    }
    return false;
}

Tile* Gravity::findSource(const Tile& tile, int firstSide) const {
    bool nextInLine = true;
    for (int row = tile.row() - 1; row >= 0; --row) {
        Tile* above = board_.tileAt(row, tile.column());
        // With a pass-through cell in row 8, row 9 takes the piece of row 7. With a plain empty
        // cell there it gets null, because that piece goes to row 8 first.
        if (Util::isMoveableItem(above->item()))
            return nextInLine ? above : nullptr; // further up, it is on its way
        if (above->item())
            break;
        nextInLine = nextInLine && above->type() == TILE_PASS_THROUGH;
    }

    for (const int side : {firstSide, -firstSide}) {
        const int column = tile.column() + side;
        // The side cell in the tile's own row must be full, so that a piece which can still fall
        // straight down is not drawn aside.
        if (board_.itemAt(tile.row(), column) && Util::isMoveableItem(board_.itemAt(tile.row() - 1, column)))
            return board_.tileAt(tile.row() - 1, column);
    }
    return nullptr;
}

Gravity::Fall Gravity::move(Tile& source, Tile& target) {
    // The exchange must come before `item` is read, or the old piece would be moved. The animal
    // starts in the target's column, so it enters straight down even from a diagonal.
    if (source.row() == LOWEST_HIDDEN_ROW && wantsChicken())
        board_.put(std::make_shared<Animal>(ITEM_FRUIT), source).setX(target.x());

    Item& item = *source.item();
    source.setItem(nullptr);
    target.setItem(&item);

    const display::Easing easing = item.isMovingLastRound ? Transition::linear : CustomTransitions::falling;
    item.isMovingLastRound = true;
    return {share(item), item.position(), target.position(), easing, source.isHidden() && !target.isHidden()};
}

bool Gravity::wantsChicken() const {
    const Level& level = *attempt_.level();
    const auto holdsAnimal = [](const Tile* tile) { return tile->item() && tile->item()->isAnimal(); };
    return level.goalType == Level::FRUIT &&
           std::ranges::count_if(board_.allTiles(), holdsAnimal) < level.fruits;
}

void Gravity::showFalls(std::vector<Fall> falls) {
    const auto step = [falls = std::move(falls), cellSize = Tile::getSize()](double time) {
        for (const Fall& fall : falls) {
            const Point way = (fall.to - fall.from) * fall.easing(time);
            fall.item->setPosition(fall.from + way);
            // The alpha follows the distance covered and is full after one cell, which is halfway
            // through a fall of two.
            if (fall.entering) {
                fall.item->setVisible(true);
                fall.item->setAlpha(std::min(1.0, way.y / cellSize));
            }
        }
    };
    wait_ = attempt_.animate(firstPass_ ? FIRST_PASS_TIME : PASS_TIME, Transition::linear, step).task();
}

} // namespace harvelle
