#pragma once

#include "core/screens/game/goals/GoalPanel.h"

namespace harvelle {

class BossPanel;

/// The boss's health. Every harvested vegetable hits it on arriving at the panel.
class GoalPanelBoss : public GoalPanel {
public:
    explicit GoalPanelBoss(int health);

    void checkItemForGoal(const Item& item) override;
    void updateGoalsCount() override {}
    bool isCurrentGoal(const Item& item) const override;
    int getAmountLeft() const override;
    void landHits() override;

private:
    void landHit();

    BossPanel& boss_;
    std::vector<Task> hits_;
    int hitsThisFrame_ = 0;
};

} // namespace harvelle
