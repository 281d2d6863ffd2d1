/*
 * Builds a box with a star count, an explanation and two answers, then works out how far it must
 * drop to keep its ribbon clear of the HUD. Both answers go through `addAnswer`, which starts the
 * box on its way out before it runs the callback; the one for quitting has nothing more to do.
 * Payment is left to `onBuyOut`, as the box itself only displays the price.
 */
#include "core/ui/map/BossSealBox.h"

#include "Fonts.h"
#include "core/ui/HUD.h"
#include "core/ui/TitleRibbon.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr double TOP = 100;
/// Between the ribbon and what stands on the HUD's bar.
constexpr double CLEARANCE = 4;

} // namespace

BossSealBox::BossSealBox(int stars, int starsNeeded, int price, const Callback& onBuyOut)
    : MapOfferBox("menue_field_01") {
    const double width = board().width;
    const auto& ribbon = add<TitleRibbon>(board(), Language::getString("MORE_STARS_REQ"));
    addStarCount(stars, starsNeeded);
    addLabel(Language::getString("SEAL_TEXT"), {0.1 * width, 290, 0.8 * width, 90}, Fonts::brown(36));

    auto buyOut =
        std::make_shared<BLButton>(Language::getString("REMOVE_SEAL") + ": " + std::to_string(price),
                                   BLButton::GREEN_LONG, ArticleFactory::getIcon(ArticleFactory::BOSS_SEAL));
    buyOut->setIconOffset(40);
    addAnswer(std::move(buyOut), 394, onBuyOut);
    addAnswer(std::make_shared<BLButton>(Language::getString("QUIT_OK"), BLButton::BLUE), 513, [] {});

    // This must come before the HUD is asked, because the ribbon's place on the stage is worked
    // out from `x()`.
    centerHorizontally();
    // The box lies above the HUD. On a narrow stage the middle of its ribbon comes under the HUD's buttons,
    // so it drops far enough to leave them clear.
    const Rect plate = ribbon.plate();
    // The plate is measured in the box's own space, so its offset and width are scaled before they
    // are compared with the HUD.
    const double left = x() + plate.x * scaleX();
    const double hud = HUD::getHUDInstance().coveredTopBetween(left, left + plate.width * scaleX());
    // The plate's top may lie above the box's origin. At scale 1, with the HUD reaching down to
    // 120 and the plate at -30, the box drops to 120 + 4 + 30 = 154; with the HUD at 40 the sum is
    // 74, and `TOP` wins.
    animateIn(std::max(TOP, hud + CLEARANCE - plate.y * scaleY()));
}

void BossSealBox::addStarCount(int stars, int starsNeeded) {
    auto& group = add<BrisklaneSprite>();
    group.setPosition({board().width / 2, 189});
    const double width = group.addImage("big_bg_box", {}, Anchor::center).width();
    group.addImage("level_star_green_big", {-43, -39}, Anchor::center).setScale(0.7);
    group.addImage("level_star_red_big", {43, -39}, Anchor::center).setScale(0.7);
    group.addImage("level_star_gold_big", {0, -49}, Anchor::center);
    group.addLabel(std::to_string(stars) + "/" + std::to_string(starsNeeded),
                   Rect::around({0, 25}, {width - 50, 45}), Fonts::white(60));
}

void BossSealBox::addAnswer(std::shared_ptr<BLButton> button, double y, Callback onPress) {
    button->place({board().width / 2, y}, Anchor::top);
    button->on(TRIGGERED, [this, onPress = std::move(onPress)] {
        playSound("click");
        animateOut(true);
        onPress();
    });
    // The handler is attached first, since `button` is empty once it has been moved.
    addChild(std::move(button));
}

} // namespace harvelle
