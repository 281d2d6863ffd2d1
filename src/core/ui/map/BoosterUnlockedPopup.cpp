#include "core/ui/map/BoosterUnlockedPopup.h"

#include "Fonts.h"
#include "core/ui/RotatingLight.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr BoosterUnlockedPopup::Unlock UNLOCKS[] = {
    {10, BOOSTER_SICKLE, "SICKLE", "SICKLE_DISC"},
    {15, BOOSTER_TRACTOR, "TRACTOR", "TRACTOR_DISC"},
    {18, BOOSTER_TORNADO, "TORNADO", "TORNADO_DISC"},
    {25, BOOSTER_GIFT, "GIFTBOX", "GIFTBOX_DISC"},
    {26, BOOSTER_WATERING_CAN, "WATERINGCAN", "WATERINGCAN_DISC"},
};

constexpr Seconds SLIDE_TIME = 0.5s;

} // namespace

std::optional<BoosterUnlockedPopup::Unlock> BoosterUnlockedPopup::dueAfter(int levelsCompleted) {
    for (const Unlock& unlock : UNLOCKS) {
        if (unlock.levelsCompleted == levelsCompleted && SharedUtil::fetchBooster(unlock.type).isLocked())
            return unlock;
    }
    return std::nullopt;
}

BoosterUnlockedPopup::BoosterUnlockedPopup(const Unlock& unlock)
    : type_(unlock.type), backdrop_(addDimmer(0)), container_(add<BrisklaneSprite>()) {
    backdrop_.setColor(0x000000);
    const Rect board = addBoard();
    const double middle = board.center().x;

    container_.addLabel(Language::getString("BOOSTER_UNLOCKED"), {middle - 260, 232, 520, 60},
                        Fonts::brown(48));
    addBooster(unlock, container_.addImage("menu_box_standard", {middle, 326}, Anchor::top).bounds());
    container_.addButton("close_button", [this] { close(); })
        .place(board.at(Anchor::topRight), Anchor::topRight);
}

Rect BoosterUnlockedPopup::addBoard() {
    Image& board = container_.addImage("popup_booster", Util::stageRect().center(), Anchor::center);
    const Rect area = board.bounds();
    container_.addImage("rope", {area.x + 24, area.y + 20}, Anchor::bottomLeft);
    container_.addImage("rope", {area.right() - 24, area.y + 20}, Anchor::bottomLeft).setScaleX(-1);
    board.bringToFront();
    return area;
}

void BoosterUnlockedPopup::addBooster(const Unlock& unlock, Rect panel) {
    const Point spot{panel.x + 100, panel.y + 95};
    container_.add<RotatingLight>().setPosition(spot);
    container_.addImage("booster_big_0" + std::to_string(unlock.type), spot, Anchor::center);

    container_.addLabel(Language::getString(unlock.nameKey), {panel.x + 230, panel.y + 20, 350, 48},
                        Fonts::white(38, HAlign::left));
    container_.addLabel(Language::getString(unlock.descriptionKey), {panel.x + 230, panel.y + 74, 350, 102},
                        Fonts::brown(29, HAlign::left, VAlign::top));
}

void BoosterUnlockedPopup::onFirstStaged() {
    SharedUtil::fetchBooster(type_).setInventory(Util::BOOSTER_START_AMOUNT);
    backdrop_.tween(SLIDE_TIME).fadeTo(0.5);
    container_.setY(-container_.height());
    container_.tween(SLIDE_TIME, Transition::easeOutBack).to(Prop::y, 0);
}

void BoosterUnlockedPopup::close() {
    container_.setTouchable(false);
    backdrop_.tween(SLIDE_TIME).fadeTo(0);
    container_.tween(SLIDE_TIME, Transition::easeInBack).to(Prop::y, -container_.height()).then([this] {
        dispose();
    });
}

} // namespace harvelle
