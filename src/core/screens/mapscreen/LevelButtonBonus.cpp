/*
 * Takes the chained level, boosters and price from the MapLayout row whose index is the button's
 * number, and opens the start box with them.
 */
#include "core/screens/mapscreen/LevelButtonBonus.h"

#include "Game.h"
#include "core/controllers/LevelController.h"
#include "core/screens/mapscreen/MapLayout.h"
#include "core/ui/map/BonusLevelPreGameBox.h"

namespace harvelle {

LevelButtonBonus::LevelButtonBonus(int nr) : LevelButton(nr, "bonusLevel") {
    face().setScaleY(1.45);
}

int LevelButtonBonus::getChainedLevel() const {
    return MapLayout::BONUS_LEVELS[getLevelNr()].chainedLevel;
}

void LevelButtonBonus::openPreLevelBoard() {
    auto level = LevelController::getLevel(getLevelNr(), true);
    // Without level data the tap ends here and no box is opened.
    if (!level)
        return;
    const auto& bonus = MapLayout::BONUS_LEVELS[getLevelNr()];
    Game::getInstance()
        .addBehindHUD(std::make_shared<BonusLevelPreGameBox>(std::move(level), bonus.boosters, bonus.price))
        .animateIn(0, true);
}

} // namespace harvelle
