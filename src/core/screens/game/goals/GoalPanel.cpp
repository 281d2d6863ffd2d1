/*
 * Builds the panel for a level's goal type and gives the panels their common box, title, icon and
 * number. Subclasses supply getAmountLeft, from which the base refreshes the label and decides
 * whether the goal is met. A subclass must call addIconAndNumber before the label is updated, or
 * override updateGoalsCount so that it needs no label, as the boss panel does.
 */
#include "core/screens/game/goals/GoalPanel.h"

#include "core/screens/game/goals/BoardCountPanels.h"
#include "core/screens/game/goals/CollectPanels.h"
#include "core/screens/game/goals/GoalPanelBoss.h"
#include "core/util/Language.h"

#include <algorithm>
#include <stdexcept>

namespace harvelle {

// A new goal type needs a case here, or its levels end in the throw.
std::shared_ptr<GoalPanel> GoalPanel::create(const Level& level, const Grid<Tile*>& tiles) {
    switch (level.goalType) {
    case Level::SCORE:
        return std::make_shared<GoalPanelScore>(level.goalAmount);
    case Level::PRALINE:
        return std::make_shared<GoalPanelPraline>(level.goalAmount);
    case Level::LICORICE:
        return std::make_shared<GoalPanelLicorice>(tiles);
    case Level::FRUIT:
        return std::make_shared<GoalPanelFruit>(level.goalAmount);
    case Level::BOSS:
        return std::make_shared<GoalPanelBoss>(level.goalAmount);
    case Level::SLIME:
        return std::make_shared<GoalPanelSlime>(tiles);
    case Level::FLOWER:
        return std::make_shared<GoalPanelFlower>(tiles);
    case Level::COOKIE:
        return std::make_shared<GoalPanelCookie>(tiles);
    case Level::BONUS:
        return std::make_shared<GoalPanelBonus>();
    }
    throw std::invalid_argument("unknown goal type");
}

GoalPanel::GoalPanel(Level::GoalType type) : type_(type), box_(addImage("goals_box").bounds()) {
    // Taking 52 off the width leaves a margin of 26 on both sides.
    addLabel(Language::getString("GOALS"), {26, 22, box_.width - 52, 50}, Fonts::brown(100));
    setTouchable(false);
}

void GoalPanel::addIconAndNumber(int number) {
    addImage("goalIcon_" + std::to_string(type_), {120, 160}, Anchor::center);
    number_ = &addLabel(std::to_string(number), {26, 222, box_.width - 52, 78}, Fonts::brown(50));
}

// An amount of -20, which the score panel can reach, is shown as 0.
void GoalPanel::updateGoalsCount() {
    number_->setText(std::to_string(std::max(0, getAmountLeft())));
}

// Refreshes the label too, so a call is more than a query.
bool GoalPanel::goalAccomplished() {
    updateGoalsCount();
    return getAmountLeft() <= 0;
}

} // namespace harvelle
