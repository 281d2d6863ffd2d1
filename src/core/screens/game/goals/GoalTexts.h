#pragma once

#include "core/entities/Level.h"
#include "core/util/Language.h"

namespace harvelle {

/// The name of the picture that stands for a goal type.
inline std::string goalIcon(Level::GoalType type) {
    return "goalIcon_" + std::to_string(type);
}

/// The level's whole goal, in words.
inline std::string goalDescription(const Level& level) {
    return Language::getString("GOAL_TYPE_DESC_" + std::to_string(level.goalType), level.goalAmount);
}

} // namespace harvelle
