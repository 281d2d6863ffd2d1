/*
 * Shows the moves left beside their caption; every change goes through setCounter, which limits
 * the value before storing and showing it, so both agree.
 */
#include "core/ui/ingame/MovesCounter.h"

#include "core/screens/game/goals/GoalPanel.h"
#include "core/util/Language.h"

#include <algorithm>

namespace harvelle {

MovesCounter::MovesCounter(int moves) : number_(addLabel("", {108, -2, 78, 52}, Fonts::pink(44))) {
    setPosition(GoalPanel::FOOT.at(Anchor::topLeft));
    addLabel(Language::getString("MOVES"), {6, 0, 104, 48}, Fonts::brown(25));
    setCounter(moves);
}

void MovesCounter::setCounter(int moves) {
    counter_ = std::max(0, moves);
    number_.setText(std::to_string(counter_));
}

} // namespace harvelle
