#include "core/ui/pregame/PreGameBoosterDesc.h"

#include "Assets.h"
#include "Fonts.h"
#include "core/ui/TitleRibbon.h"
#include "core/ui/pregame/BoosterPreGame.h"
#include "core/util/Language.h"

namespace harvelle {

PreGameBoosterDesc::PreGameBoosterDesc() : RopeBox("menue_field_01", true) {
    const double middle = board().width / 2;
    add<TitleRibbon>(board(), Language::getString("BOOSTER_PANEL"));

    const double rowHeight = Assets::getTexture("menue_box_04").height();
    for (int type = 0; type < Constants::NUM_PREGAME_BOOSTERS; ++type) {
        const Rect row =
            addImage("menue_box_04", {middle, 170 + type * (rowHeight + 20)}, Anchor::center).bounds();
        addImage(BoosterPreGame::pictureName(static_cast<PreGameBoosterType>(type)), {row.x + 24, row.y})
            .scaleToHeight(row.height);
        addLabel(Language::getString("PREGAME_BOOSTER_DESC_" + std::to_string(type)),
                 {row.x + 140, row.y + 6, row.width - 160, row.height - 12}, Fonts::brown(30, HAlign::left));
    }
    animateIn(0, true);
}

} // namespace harvelle
