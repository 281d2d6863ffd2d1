/*
 * Picks icon and text by the number of the goal type and centres both on y 0.
 */
#include "core/ui/GoalRow.h"

#include "Fonts.h"
#include "core/entities/Level.h"
#include "core/util/Language.h"

namespace harvelle {

GoalRow::GoalRow(const Level& level, double textHeight) {
    const std::string type = std::to_string(level.goalType);
    const Rect icon = addImage("goalIcon_" + type, {}, Anchor::left).bounds();
    const TextField& text =
        addLabel(Language::getString("GOAL_TYPE_DESC_" + type, level.goalAmount),
                 {icon.right() + 20, -textHeight / 2, 400, textHeight}, Fonts::brown(38, HAlign::left));
    // The text's box is 400 wide, but the row ends with the measured text: starting at 100 and 150
    // long, it gives a width of 250.
    bounds_ = {0, icon.y, text.x() + text.textBounds().right(), icon.height};
}

} // namespace harvelle
