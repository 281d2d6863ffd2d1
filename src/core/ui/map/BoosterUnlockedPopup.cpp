/*
 * Matches the player's progress against a fixed table to find a booster that is due, and shows its
 * picture, name and explanation on a dimmed board. `dueAfter` only answers which booster to
 * present and changes nothing. The stock is handed over when the pop-up first comes on stage, so
 * neither building it nor closing it affects the inventory.
 */
#include "core/ui/map/BoosterUnlockedPopup.h"

#include "core/ui/RotatingLight.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

struct Unlock {
    int levelsCompleted;
    BoosterType type;
};

constexpr Unlock UNLOCKS[] = {{10, BOOSTER_SICKLE},
                              {15, BOOSTER_TRACTOR},
                              {18, BOOSTER_TORNADO},
                              {25, BOOSTER_GIFT},
                              {26, BOOSTER_WATERING_CAN}};

} // namespace

std::optional<BoosterType> BoosterUnlockedPopup::dueAfter(int levelsCompleted) {
    for (const Unlock& unlock : UNLOCKS) {
        // The match is exact: with 10 levels completed a locked sickle is due, but with 11 it no
        // longer is. Callers therefore have to ask after each completed level.
        if (unlock.levelsCompleted == levelsCompleted && SharedUtil::fetchBooster(unlock.type).isLocked())
            return unlock.type;
    }
    return std::nullopt;
}

BoosterUnlockedPopup::BoosterUnlockedPopup(BoosterType type)
    : DimmedPopUp({.board = "popup_booster", .dimAlpha = 0.5, .dimTime = 0.5s, .slideTime = 0.5s}),
      type_(type) {
    dimmer().setColor(0x000000);
    board().addLabel(Language::getString("BOOSTER_UNLOCKED"), across(42, {520, 60}), Fonts::brown(48));
    addBooster(board().addImage("menu_box_standard", {boardArea().center().x, 136}, Anchor::top).bounds());
    addCloseButton([this] { slideOut(); });
}

void BoosterUnlockedPopup::addBooster(Rect panel) {
    const Point spot{panel.x + 100, panel.y + 95};
    board().add<RotatingLight>().setPosition(spot);
    board().addImage(Booster::picture(type_), spot, Anchor::center);

    const std::string nameKey = Booster::nameKey(type_);
    // One key serves both texts: the name uses it as it is, the explanation adds `_DISC`.
    board().addLabel(Language::getString(nameKey), {panel.x + 230, panel.y + 20, 350, 48},
                     Fonts::white(38, HAlign::left));
    board().addLabel(Language::getString(nameKey + "_DISC"), {panel.x + 230, panel.y + 74, 350, 102},
                     Fonts::brown(29, HAlign::left, VAlign::top));
}

void BoosterUnlockedPopup::onFirstStaged() {
    // This sets the stock to the starting amount and does not add to what was there.
    SharedUtil::fetchBooster(type_).setInventory(Util::BOOSTER_START_AMOUNT);
}

} // namespace harvelle
