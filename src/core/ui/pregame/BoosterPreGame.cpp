/*
 * Draws one booster tile and turns touches into either a choice or a purchase offer. The stock is
 * read afresh from `SharedUtil` on each touch and each `update`, while the choice is kept both
 * here and in `InGame`, where the coming level can find it. The constructor leaves the count empty
 * and the marks unset, so `reset` has to run before the tile shows a true state.
 */
#include "core/ui/pregame/BoosterPreGame.h"

#include "Fonts.h"
#include "Game.h"
#include "core/screens/InGame.h"
#include "core/ui/shop/BuyPreGameBoosterPopUp.h"
#include "core/util/CustomTransitions.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "BoosterPreGame";

} // namespace

BoosterPreGame::BoosterPreGame(PreGameBoosterType type)
    : type_(type), picture_(addImage(pictureName(type), {}, Anchor::center)) {
    const Rect tag = addImage("goal_amount_bg", {-40, 42}, Anchor::center).bounds();
    count_ = &addLabel("", Rect::around(tag.center(), {tag.width - 10, tag.height}), Fonts::brown(26));
    buyMark_ = &addImage("booster_buy_button_round", {44, 38}, Anchor::center);
    selectionMark_ = &addImage("goal_accomplished", {44, 38}, Anchor::center);

    on(TOUCH, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            onClick();
    });
}

std::string BoosterPreGame::pictureName(PreGameBoosterType type) {
    // Type 2 gives `booster_startup_02_big`.
    return "booster_startup_0" + std::to_string(type) + "_big";
}

void BoosterPreGame::reset() {
    select(false);
    update();
}

void BoosterPreGame::update() {
    const int stock = SharedUtil::getBoosterPregameCount(type_);
    count_->setText(std::to_string(stock));
    buyMark_->setVisible(stock <= 0);
}

Rect BoosterPreGame::localBounds() const {
    return Rect::around({}, picture_.texture().size());
}

void BoosterPreGame::onClick() {
    playSound("click");
    Log::d(TAG, "{}", static_cast<int>(type_));
    if (SharedUtil::getBoosterPregameCount(type_) > 0) {
        select(!selected_);
        // A quick second touch can arrive while the picture is still shrunk, so the old tween ends
        // and the size returns to 1 before the next begins.
        picture_.stopTweens();
        picture_.setScale(1);
        picture_.tween(0.3s, CustomTransitions::easeBackToStart).scaleTo(0.9);
    } else if (offer_.expired()) {
        // The weak pointer keeps the tile from opening a second offer while the first exists,
        // without keeping that one alive. The offer gets a share of this tile.
        offer_ = share(
            Game::getInstance().addBehindHUD(std::make_shared<BuyPreGameBoosterPopUp>(type_, share(*this))));
    }
}

void BoosterPreGame::select(bool selected) {
    selected_ = selected;
    // Both copies of the choice change together here. Choosing takes nothing from the stock.
    InGame::getInstance().initBoosters[type_] = selected;
    selectionMark_->setVisible(selected);
}

} // namespace harvelle
