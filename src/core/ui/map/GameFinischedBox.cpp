/*
 * Shows a closing text beneath three earned stars, a fixed number whatever the player's results,
 * and starts its own entrance from the constructor.
 */
#include "core/ui/map/GameFinischedBox.h"

#include "Fonts.h"
#include "core/ui/StarRow.h"
#include "core/util/Language.h"

namespace harvelle {

GameFinischedBox::GameFinischedBox() : RopeBox("popup_booster", true) {
    auto& stars = add<StarRow>();
    stars.showEarned(3);
    stars.place({board().center().x, 50}, Anchor::top);
    addLabel(Language::getString("GAME_FINISCHED"), {50, 185, board().width - 100, 180}, Fonts::brown(42));
    animateIn(0, true);
}

} // namespace harvelle
