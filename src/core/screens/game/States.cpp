/*
 * Turns a step of a move into its name by using the enum's number as an index. InnerState has no
 * 4, yet the table fills that place with DIAGONAL_DROP, so that NEW_ITEMS_FALLING is still found
 * at 5.
 */
#include "core/screens/game/States.h"

namespace harvelle {

std::string_view getStateString(InnerState state) {
    constexpr std::string_view NAMES[] = {"STABLE",          "SWAPPING",
                                          "FINDING_MATCHES", "VERTICAL_DROP",
                                          "DIAGONAL_DROP",   "NEW_ITEMS_FALLING",
                                          "SHUFFLE_BOARD",   "BOOSTER_IN_USE",
                                          "SILENT",          "LICORICE",
                                          "CHECK_FOR_GOALS", "CHECK_FOR_MOVES_TIME",
                                          "SHOOTING_STARS",  "SPECIAL_ITEM_IN_PROGRESS"};
    return NAMES[static_cast<int>(state)];
}

} // namespace harvelle
