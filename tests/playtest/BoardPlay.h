#pragma once

#include "playtest/Driver.h"
#include "playtest/Players.h"

namespace harvelle {
class Attempt;
}

namespace playtest {

/// The longest that a level may keep the player waiting.
inline constexpr Seconds SETTLE_LIMIT = 120s;

/// The level on screen. The first is null without one, the second fails.
harvelle::Attempt* findAttempt();
harvelle::Attempt& currentAttempt();

/// Also true without a level.
bool levelIsOver();

/// In stage units.
Point centreOf(Cell cell);

/// The board is still and waits for a swap or for a booster's target, or the level is over.
bool isSettled();

/// Runs until `isSettled`.
void settle(Driver& game);

/// Drags from a cell to its neighbour. Both must be on screen.
void swipe(Driver& game, Swap swap);

/// Takes the free choice of a boss level that has just been started.
void chooseHardBoss(Driver& game);

/// Thinks for a second, swipes and settles. False, with the board unchanged, if the touch did not get
/// through.
bool playMove(Driver& game, Player player, platform::Random& random);

/// Plays on until the level is over, with nothing but swaps. True if it is won.
bool playToTheEnd(Driver& game, Player player, platform::Random& random);

} // namespace playtest
