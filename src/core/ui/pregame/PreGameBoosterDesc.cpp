/*
 * Lists the pre-game boosters in a column, taking each picture name from `BoosterPreGame` and each
 * text from a language key that ends in the type's number, and then drops in.
 */
#include "core/ui/pregame/PreGameBoosterDesc.h"

#include "core/ui/LegendRow.h"
#include "core/ui/TitleRibbon.h"
#include "core/ui/pregame/BoosterPreGame.h"
#include "core/util/Language.h"

namespace harvelle {

PreGameBoosterDesc::PreGameBoosterDesc() : RopeBox("menue_field_01", true) {
    add<TitleRibbon>(board(), Language::getString("BOOSTER_PANEL"));

    for (int type = 0; type < Constants::NUM_PREGAME_BOOSTERS; ++type) {
        auto& row = add<LegendRow>(BoosterPreGame::pictureName(static_cast<PreGameBoosterType>(type)),
                                   Language::getString("PREGAME_BOOSTER_DESC_" + std::to_string(type)));
        // Rows follow each other with a gap of 20: at a height of 100 they stand at 170, 290, 410
        // and so on.
        row.setPosition({board().center().x, 170 + type * (row.height() + 20)});
    }
    animateIn(0, true);
}

} // namespace harvelle
