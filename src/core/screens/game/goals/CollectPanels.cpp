/*
 * Keeps tallies that move with the pieces reported to checkItemForGoal, where isCurrentGoal picks
 * those that matter. Score and countdown panels run down to zero, at which the base class sees the
 * goal as met; the bonus panel counts up and has its own test.
 */
#include "core/screens/game/goals/CollectPanels.h"

#include "core/objects/Animal.h"
#include "core/objects/AppleCoin.h"
#include "core/objects/Egg.h"
#include "core/objects/Horseshoe.h"
#include "core/objects/LicoriceMonster.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/ui/ingame/GameUI.h"

namespace harvelle {
namespace {

// Matches classes derived from the listed kinds as well.
template <class... Kinds>
bool isOneOf(const Item& item) {
    return (dynamic_cast<const Kinds*>(&item) || ...);
}

} // namespace

GoalPanelScore::GoalPanelScore(int amount) : GoalPanel(Level::SCORE), pointsLeft_(amount) {
    addIconAndNumber(amount);
}

// Leaves the label alone; goalAccomplished refreshes it.
void GoalPanelScore::checkItemForGoal(const Item& item) {
    if (isCurrentGoal(item))
        pointsLeft_ -= Constants::POINTS_PER_ITEM;
}

bool GoalPanelScore::isCurrentGoal(const Item& item) const {
    return isOneOf<Vegetable, Wheel, Horseshoe, LicoriceMonster>(item);
}

CountDownPanel::CountDownPanel(Level::GoalType type, int amount) : GoalPanel(type), piecesLeft_(amount) {
    addIconAndNumber(amount);
}

// Stops at 0, so surplus pieces change nothing.
void CountDownPanel::checkItemForGoal(const Item& item) {
    if (isCurrentGoal(item) && piecesLeft_ > 0) {
        --piecesLeft_;
        updateGoalsCount();
    }
}

bool GoalPanelPraline::isCurrentGoal(const Item& item) const {
    const auto* egg = dynamic_cast<const Egg*>(&item);
    return egg && egg->getStage() == Egg::LAST_STAGE;
}

bool GoalPanelFruit::isCurrentGoal(const Item& item) const {
    return isOneOf<Animal>(item);
}

GoalPanelBonus::GoalPanelBonus() : GoalPanel(Level::BONUS) {
    addIconAndNumber(0);
}

// Each piece reported scores a point, coin or not.
void GoalPanelBonus::checkItemForGoal(const Item& item) {
    if (isCurrentGoal(item)) {
        ++coins_;
        updateGoalsCount();
    }
    GameUI::getInstance().addScoreValue(1);
}

bool GoalPanelBonus::isCurrentGoal(const Item& item) const {
    return isOneOf<AppleCoin>(item);
}

// The inherited test would pass at once, with 0 coins; here the end of the moves or the time
// decides.
bool GoalPanelBonus::goalAccomplished() {
    return GameUI::getInstance().isNotMoreMovesOrTime();
}

} // namespace harvelle
