/*
 * Plays a level through touches and finds out from the game's state what became of them. A move is
 * chosen on a BoardView, checked and dragged by swipe, and followed by settle, which steps the
 * game until the board rests or the level ends. The attempt can vanish during any step, so it is
 * looked up anew after stepping.
 */
#include "playtest/BoardPlay.h"

#include "core/screens/InGame.h"
#include "core/screens/game/Attempt.h"
#include "core/util/Language.h"
#include "core/util/Util.h"
#include "playtest/BoardChecks.h"

namespace playtest {

using namespace harvelle;

Attempt* findAttempt() {
    return InGame::exists() ? InGame::getInstance().attempt() : nullptr;
}

Attempt& currentAttempt() {
    if (!findAttempt())
        throw Failure("no level is being played");
    return *findAttempt();
}

bool levelIsOver() {
    return !findAttempt() || findAttempt()->gameState() == GameState::OVER;
}

Point centreOf(Cell cell) {
    // Cell rows leave out the hidden ones, so row 0 becomes row FIRST_VISIBLE_ROW of the board.
    const Tile* tile = currentAttempt().board().tileAt(Constants::FIRST_VISIBLE_ROW + cell.row, cell.column);
    if (!tile || tile->isHidden())
        throw Failure("the board has no such cell");
    return tile->localToGlobal({});
}

bool isSettled() {
    if (levelIsOver())
        return true;
    const Attempt& attempt = currentAttempt();
    // A booster that waits for its target counts as settled without a look at the pieces; a plain
    // wait also needs a board without unrest.
    return attempt.boosters.waitsForTarget() || (attempt.waitsForPlayer() && !unrestOn(attempt));
}

void settle(Driver& game) {
    game.waitUntil(isSettled, SETTLE_LIMIT, "the board to settle");
}

void swipe(Driver& game, Swap swap) {
    // Exactly one step along one axis: (3,4) to (3,5) adds up to 1, the diagonal (3,4) to (4,5) to
    // 2, and a cell with itself to 0.
    if (std::abs(swap.from.row - swap.to.row) + std::abs(swap.from.column - swap.to.column) != 1)
        throw Failure("the cells are not neighbours");
    const Point from = centreOf(swap.from);
    const Point to = centreOf(swap.to);
    if (!Util::stageRect().contains(from) || !Util::stageRect().contains(to))
        throw Failure("the cell is off screen");
    game.drag(from, to);
}

void chooseHardBoss(Driver& game) {
    game.wait(1.5s);
    game.press(Language::getString("FREE"));
    game.waitUntil([&] { return !game.sees(Language::getString("BOSS_EASY_HEAD")); }, 5s,
                   "the boss choice to go");
}

bool playMove(Driver& game, Player player, platform::Random& random) {
    game.wait(1s);
    const Attempt& attempt = currentAttempt();
    const auto swap = chooseSwap(player, BoardView(attempt.board()), attempt.level()->goalType, random);
    if (!swap)
        return false;

    swipe(game, *swap);
    // Has to be read before settling, since by then the swap is past and the state no longer tells
    // whether the touch got through.
    const bool taken = !levelIsOver() && currentAttempt().innerState() == InnerState::SWAPPING;
    settle(game);
    return taken;
}

bool playToTheEnd(Driver& game, Player player, platform::Random& random) {
    // The goals pop-up lies over the board for a few seconds.
    constexpr int MOST_MISSES = 10;
    settle(game);
    for (int misses = 0; !levelIsOver();) {
        // Counts misses in a row only, and a swipe that is taken starts again from 0. Finding no
        // swap to make is a miss as well, so a stuck board ends in a failure instead of an endless
        // loop.
        misses = playMove(game, player, random) ? 0 : misses + 1;
        if (misses == MOST_MISSES)
            throw Failure("the board takes no swipe");
    }
    return findAttempt() && !findAttempt()->levelEnd.gameLost();
}

} // namespace playtest
