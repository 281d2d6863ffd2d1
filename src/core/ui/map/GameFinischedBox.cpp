#include "core/ui/map/GameFinischedBox.h"

#include "Fonts.h"
#include "core/util/Language.h"

namespace harvelle {

GameFinischedBox::GameFinischedBox() : RopeBox("popup_booster", true) {
    addLabel(Language::getString("GAME_FINISCHED"),
             Rect::around(board().center(), {0.8 * board().width, 0.8 * board().height}), Fonts::brown(36));
    animateIn(0, true);
}

} // namespace harvelle
