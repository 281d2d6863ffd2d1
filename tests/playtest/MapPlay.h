#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// A player who has completed so many levels, with `stars` on each. Every seal up to there is open and the
/// shop has been announced. `more` is laid over that.
Options progress(int levelsCompleted, int stars = 3, const platform::MemoryStore::Values& more = {});

/// Long enough for any board to come or go.
inline constexpr Seconds BOARD_TIME = 1.2s;

/// Presses a picture or label, or the label with the text of this key, and waits BOARD_TIME.
void choose(Driver& game, std::string_view words);
void chooseText(Driver& game, std::string_view key);

/// Taps the place of a level's button on the map, which must be on screen, and waits BOARD_TIME.
void tapLevel(Driver& game, int number);

/// Ends a level without playing it, and returns as the post-game screen begins to slide in.
void skipToWin(int number, int stars);
void skipToLoss(int number, bool isBonus = false);

} // namespace playtest
