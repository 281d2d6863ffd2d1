#pragma once

#include <string_view>

namespace harvelle {

/// Where a play of a level stands as a whole.
enum class GameState : int {
    IDLE = 0, ///< the pieces grow in, and the screen takes no touches
    ON = 1,
    OVER = 2,
    SPECIAL = 3, ///< the end-of-level bonus
    EGG_ANIMATION = 12,
};

/// The step of a move that the board is in.
enum class InnerState : int {
    STABLE = 0, ///< waiting for the player
    SWAPPING = 1,
    FINDING_MATCHES = 2,
    VERTICAL_DROP = 3,
    NEW_ITEMS_FALLING = 5,
    SHUFFLE_BOARD = 6, ///< making sure that a move is possible
    BOOSTER_IN_USE = 7,
    SILENT = 8, ///< waiting for a timer
    LICORICE = 9,
    CHECK_FOR_GOALS = 10,
    CHECK_FOR_MOVES_TIME = 11,
    SHOOTING_STARS = 12,
    SPECIAL_ITEM_IN_PROGRESS = 13,
};

std::string_view getStateString(InnerState state);

} // namespace harvelle
