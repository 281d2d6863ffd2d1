#include "core/ui/ingame/GoalsPopUp.h"

#include "core/screens/game/goals/GoalTexts.h"

namespace harvelle {

GoalsPopUp::GoalsPopUp(const Level& level) : RopeBox("popup_booster") {
    const double middle = board().center().y;
    addLabel(Language::getString("GOALS"), {100, 44, board().width - 200, 60}, Fonts::pink(40));
    addImage(goalIcon(level.goalType), {145, middle}, Anchor::center).setScale(1.3);
    addLabel(goalDescription(level), {235, middle - 70, 410, 140}, Fonts::brown(50, HAlign::left));

    centerHorizontally();
    animateIn((Constants::STAGE_HEIGHT - getHeight()) / 2.0);
    delay(2s, [this] { animateOut(true); });
}

} // namespace harvelle
