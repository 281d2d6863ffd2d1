/*
 * Gives a boss level a button with stars and a figure, and passes taps to the seal for as long as
 * it is visible.
 */
#include "core/screens/mapscreen/LevelButtonBoss.h"

#include "core/screens/mapscreen/BossSeal.h"
#include "core/util/SharedUtil.h"

namespace harvelle {

LevelButtonBoss::LevelButtonBoss(int nr) : LevelButton(nr, "farm_map_boss") {
    addStars();
    Image& boss = addImage("boss_idle_01", {-5, 0}, Anchor::bottom);
    boss.setScale(0.5);
    boss.setTouchable(false);
    // At or below that number no seal is made and seal_ stays null.
    if (nr > SharedUtil::openBossSeals())
        seal_ = &add<BossSeal>(nr);
}

bool LevelButtonBoss::hasBossSeal() const {
    return seal_ && seal_->visible();
}

void LevelButtonBoss::onClick() {
    if (hasBossSeal())
        seal_->onClick();
    else
        LevelButton::onClick();
}

} // namespace harvelle
