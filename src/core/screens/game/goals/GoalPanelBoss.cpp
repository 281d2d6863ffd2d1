/*
 * Turns each harvested vegetable into a delayed hit on the boss, timed for its arrival at the
 * panel. hits_ holds the timers, so that landHits can bring the pending ones forward; until a hit
 * lands, getAmountLeft does not reflect it.
 */
#include "core/screens/game/goals/GoalPanelBoss.h"

#include "core/objects/Vegetable.h"
#include "core/screens/InGame.h"
#include "core/ui/ingame/BossPanel.h"

namespace harvelle {
namespace {

constexpr auto FLIGHT_TIME = 500ms;
constexpr auto HIT_SPACING = 50ms;

} // namespace

GoalPanelBoss::GoalPanelBoss(int health) : GoalPanel(Level::BOSS), boss_(add<BossPanel>(health)) {
    boss_.setPosition({120, 274});
    everyFrame([this] { hitsThisFrame_ = 0; });
}

void GoalPanelBoss::checkItemForGoal(const Item& item) {
    if (!isCurrentGoal(item))
        return;
    std::erase_if(hits_, [](const Task& hit) { return !hit.active(); });
    // Vegetables reported in the same frame land one after another, at 500, 550 and 600 ms.
    hits_.push_back(timeout(FLIGHT_TIME + HIT_SPACING * hitsThisFrame_++, [this] { landHit(); }));
}

bool GoalPanelBoss::isCurrentGoal(const Item& item) const {
    return dynamic_cast<const Vegetable*>(&item);
}

void GoalPanelBoss::landHits() {
    for (Task& hit : hits_) {
        if (hit.active()) {
            // Cancelled first, or the timer would land the same hit again.
            hit.cancel();
            landHit();
        }
    }
}

int GoalPanelBoss::getAmountLeft() const {
    return boss_.getHp();
}

void GoalPanelBoss::landHit() {
    boss_.damage(1 + InGame::getInstance().bossBonus);
}

} // namespace harvelle
