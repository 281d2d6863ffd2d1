/*
 * Counts what is left by looking over the visible cells anew each time, so there is no tally to
 * keep in step with the board. A subclass's counts decides which cells matter; where its pieces
 * should also fly to the panel, it overrides isCurrentGoal as well.
 */
#include "core/screens/game/goals/BoardCountPanels.h"

#include "core/objects/Cookie.h"
#include "core/objects/Flower.h"
#include "core/objects/LicoriceMonster.h"
#include "core/objects/Tile.h"

namespace harvelle {

// The label starts at 0: counts is still pure virtual here, so getAmountLeft must not be called
// before the subclass is constructed.
BoardCountPanel::BoardCountPanel(Level::GoalType type, const Grid<Tile*>& tiles)
    : GoalPanel(type), tiles_(tiles) {
    addIconAndNumber(0);
}

int BoardCountPanel::getAmountLeft() const {
    int count = 0;
    for (int row = Constants::FIRST_VISIBLE_ROW; row < Constants::SIZE_BOARD_ROWS; ++row) {
        for (const Tile* tile : tiles_[row])
            count += counts(*tile);
    }
    return count;
}

bool GoalPanelLicorice::counts(const Tile& tile) const {
    return dynamic_cast<const LicoriceMonster*>(tile.item());
}

bool GoalPanelSlime::counts(const Tile& tile) const {
    return tile.isDirty();
}

bool GoalPanelFlower::isCurrentGoal(const Item& item) const {
    return dynamic_cast<const Flower*>(&item);
}

bool GoalPanelFlower::counts(const Tile& tile) const {
    return tile.item() && isCurrentGoal(*tile.item());
}

bool GoalPanelCookie::isCurrentGoal(const Item& item) const {
    return dynamic_cast<const Cookie*>(&item);
}

bool GoalPanelCookie::counts(const Tile& tile) const {
    return tile.item() && isCurrentGoal(*tile.item());
}

} // namespace harvelle
