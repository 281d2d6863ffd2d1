#include "core/screens/Tutorial/TutorialUseBooster.h"

#include "Assets.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/util/Util.h"

#include <cmath>

namespace harvelle {

TutorialUseBooster::TutorialUseBooster(const Grid<Tile*>& tiles, std::string text, BoosterInGame& button)
    : Tutorial(tiles, {std::move(text)}) {
    Booster booster = button.booster();
    if (booster.inventory() < Util::BOOSTER_START_AMOUNT) {
        booster.setInventory(Util::BOOSTER_START_AMOUNT);
        button.updateAmount();
    }

    const auto hole = Assets::getImage("booster_button_05");
    hole->setPosition(button.localToGlobal({}));
    hole->setBlendMode(BlendMode::erase);
    draw(hole);

    const Rect plate = drawExhibit(Booster::picture(booster.type()), 1.5);
    const Point way = button.globalBounds().at({0.375, 0.5}) - plate.center();
    const double distance = std::hypot(way.x, way.y);
    const auto arrow = Assets::getImage("tut_arrow");
    arrow->alignPivot(Anchor::left);
    arrow->scaleToWidth(std::min(1.5 * arrow->width(), distance - plate.width / 2 - 70));
    arrow->setRotation(std::atan2(way.y, way.x));
    arrow->setPosition(plate.center() + way * ((plate.width / 2 + 10) / distance));
    draw(arrow);
}

} // namespace harvelle
