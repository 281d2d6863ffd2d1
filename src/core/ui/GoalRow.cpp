#include "core/ui/GoalRow.h"

#include "Fonts.h"
#include "core/screens/game/goals/GoalTexts.h"

namespace harvelle {

GoalRow::GoalRow(const Level& level, double textHeight) {
    const Rect icon = addImage(goalIcon(level.goalType), {}, Anchor::left).bounds();
    const TextField& text =
        addLabel(goalDescription(level), {icon.right() + 20, -textHeight / 2, 400, textHeight},
                 Fonts::brown(38, HAlign::left));
    bounds_ = {0, icon.y, text.x() + text.textBounds().right(), icon.height};
}

} // namespace harvelle
