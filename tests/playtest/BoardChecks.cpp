/*
 * Runs once per step and takes one of two paths. While the attempt waits for the player, the board
 * is inspected cell by cell and then asked for a possible move; while it works, the time it takes
 * is added up. Each path clears the counters of the other, so both limits measure one unbroken
 * stretch. A broken expectation leaves as a thrown Failure that names the level.
 */
#include "playtest/BoardChecks.h"

#include "core/screens/game/Attempt.h"
#include "playtest/BoardPlay.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {

using namespace harvelle;
using platform::FRAME;

namespace {

/// A hint and a swap back go on while the board waits, but not for this long.
constexpr Seconds LONGEST_STIR = 2s;
constexpr int STEPS_BETWEEN_LOOKS = 60;

// Climbs the column from the hole, and the first piece met decides: it should have dropped if it
// can move and its cell is free. A blocked cell met before any piece excuses the hole. Reaching
// the top without either means that nothing kept the column from filling.
bool shouldHaveFallen(const Board& board, const Tile& hole) {
    for (int row = hole.row() - 1; row >= 0; --row) {
        const Tile& above = *board.tileAt(row, hole.column());
        if (above.item())
            return above.isFree() && above.item()->isMovable();
        if (above.type() == TILE_BLOCKED)
            return false;
    }
    return true;
}

const char* faultOf(const Board& board, const Tile& tile) {
    const Item* item = tile.item();
    if (!item) {
        const bool takesPieces = !tile.isHidden() && !tile.isEmpty() && tile.type() != TILE_BLOCKED;
        return takesPieces && shouldHaveFallen(board, tile) ? "is a hole" : nullptr;
    }
    // Ownership comes first, since the position compared next only means something for a piece
    // that lies in the board's own layer.
    if (item->tile() != &tile || item->parent() != &board.pieces())
        return "holds a piece that is elsewhere";
    if (item->position() != tile.position())
        return "holds a piece that is off its centre";
    if (tile.isHidden())
        return item->visible() ? "shows its hidden piece" : nullptr;
    if (!item->visible() || item->alpha() != 1 || item->scaleX() != 1 || item->scaleY() != 1)
        return "holds a piece that is hidden, faded or scaled";
    return nullptr;
}

} // namespace

std::optional<std::string> unrestOn(const Attempt& attempt) {
    if (attempt.specials.inProgress())
        return "an effect is pending";

    const Board& board = attempt.board();
    int pieces = 0;
    for (const Tile* tile : board.allTiles()) {
        if (const char* fault = faultOf(board, *tile))
            return fmt::format("cell {},{} {}", tile->row() - Constants::FIRST_VISIBLE_ROW, tile->column(),
                               fault);
        pieces += tile->item() != nullptr;
    }
    // Each counted piece points back to the cell that holds it, so none was counted twice. A
    // surplus child therefore has no cell: 80 pieces on cells against 81 children is a fault.
    if (pieces != board.pieces().numChildren())
        return "a piece is on no cell";
    return std::nullopt;
}

void BoardChecks::operator()() {
    const Attempt* attempt = findAttempt();
    if (attempt && attempt->specials.abandonedHolds() > 0)
        throw Failure(fmt::format("level {} let a hold of the board go before its work had run",
                                  attempt->level()->levelId));
    if (attempt && attempt->waitsForPlayer()) {
        busy_ = 0s;
        checkWaitingBoard(*attempt);
        return;
    }

    restless_ = 0s;
    // Makes the next waiting board be inspected on its first step.
    stepsToNextLook_ = 0;
    // levelIsOver() is also true without an attempt, so it has to stand first to keep the null
    // pointer from being followed. The message below is covered too, because busy_ is zero unless
    // this was true.
    const bool working =
        !levelIsOver() && attempt->gameState() != GameState::IDLE && !attempt->boosters.waitsForTarget();
    busy_ = working ? busy_ + FRAME : 0s;
    if (busy_ > SETTLE_LIMIT)
        throw Failure(fmt::format("level {} hangs in game state {}, {}", attempt->level()->levelId,
                                  static_cast<int>(attempt->gameState()),
                                  getStateString(attempt->innerState())));
}

void BoardChecks::checkWaitingBoard(const Attempt& attempt) {
    // After a clean look the next 60 calls end here. After unrest the counter is already below
    // zero, so every step looks again and restless_ grows by exactly one frame per step.
    if (stepsToNextLook_-- > 0)
        return;

    if (const auto unrest = unrestOn(attempt)) {
        restless_ += FRAME;
        if (restless_ > LONGEST_STIR)
            throw Failure(
                fmt::format("level {} waits for the player, but {}", attempt.level()->levelId, *unrest));
        return;
    }
    if (BoardView(attempt.board()).standingSwaps().empty())
        throw Failure(fmt::format("level {} waits for the player without a move", attempt.level()->levelId));
    restless_ = 0s;
    stepsToNextLook_ = STEPS_BETWEEN_LOOKS;
}

} // namespace playtest
