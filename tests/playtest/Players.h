#pragma once

#include "platform/Random.h"
#include "playtest/BoardView.h"

#include <optional>

namespace playtest {

enum class Player {
    greedy, ///< looks one swap ahead, and prefers what serves the goal and what makes or joins special pieces
    random, ///< takes any swap that stands
};

/// Empty if no swap can be made by touch. `random` also breaks the greedy player's ties.
std::optional<Swap> chooseSwap(Player player, const BoardView& view, harvelle::Level::GoalType goal,
                               platform::Random& random);

} // namespace playtest
