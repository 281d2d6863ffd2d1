/*
 * Hangs the level's goal row on a roped board and sets its own exit. The two seconds run from
 * construction, so the drop-in counts towards them.
 */
#include "core/ui/ingame/GoalsPopUp.h"

#include "core/ui/GoalRow.h"
#include "core/util/Language.h"

namespace harvelle {

GoalsPopUp::GoalsPopUp(const Level& level) : RopeBox("popup_booster") {
    addLabel(Language::getString("GOALS"), {100, 44, board().width - 200, 60}, Fonts::pink(40));
    auto& goal = add<GoalRow>(level, 140);
    goal.setScale(1.15);
    goal.place(board().center() + Point{0, 10}, Anchor::center);

    centerHorizontally();
    animateIn(topAt(0.5));
    delay(2s, [this] { animateOut(true); });
}

} // namespace harvelle
