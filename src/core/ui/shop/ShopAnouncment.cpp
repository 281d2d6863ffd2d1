/*
 * Plays a timed scene: the board drops, the farmer slides in, the arrow grows after 1.5 s and the
 * shop opens after 2.5 s. Closing the board starts leave, which undoes the scene and then reports
 * to the caller.
 */
#include "core/ui/shop/ShopAnouncment.h"

#include "Constants.h"
#include "core/ui/HUD.h"
#include "core/ui/RopeBox.h"
#include "core/util/Language.h"

namespace harvelle {

ShopAnouncment::ShopAnouncment(Callback callBack) : callBack_(std::move(callBack)) {
    addBox();

    farmer_ = &addImage("farmer", {0, Constants::STAGE_HEIGHT}, Anchor::bottomLeft);
    // Mirrored about its left edge, the picture extends to the left of its x. It is therefore off
    // the stage at 0 and fully on it at its own width.
    farmer_->setScaleX(-1);
    farmer_->tween(0.5s).to(Prop::x, farmer_->width());

    arrow_ = &addImage("tut_arrow", {Constants::STAGE_WIDTH - 70.0, 105}, Anchor::right);
    arrow_->setRotation(-0.5);
    arrow_->setTouchable(false);
    arrow_->setScale(0);
    arrow_->tween(1s, Transition::easeInOutElastic).after(1.5s).scaleTo(1);

    // The shop opens even if the player has sent the farmer away by then.
    HUD& hud = HUD::getHUDInstance();
    // The timer runs on the HUD and captures nothing of this scene, which may be disposed of
    // first.
    hud.delay(2.5s, [&hud] { hud.openCornerShop(); });
}

void ShopAnouncment::addBox() {
    auto& box = add<RopeBox>(
        "popup_booster", false, [this] { leave(); }, Language::getString("SOUND_COMBO_2"));
    const Rect board = box.board();
    box.addLabel(Language::getString("SHOP_ANOUNC_HEAD"), {board.width * 0.1, 40, board.width * 0.8, 70},
                 Fonts::pink(40));
    box.addLabel(Language::getString("SHOP_ANOUNC_TEXT"),
                 {board.width * 0.1, 125, board.width * 0.8, board.height * 0.4}, Fonts::brown(34));
    box.centerHorizontally();
    box.animateIn(200);
}

void ShopAnouncment::leave() {
    // Without this, an arrow still waiting to grow would appear after the board was closed.
    arrow_->stopTweens();
    arrow_->tween(0.5s).scaleTo(0);
    farmer_->stopTweens();
    farmer_->tween(0.7s).to(Prop::x, 0).then([this] {
        callBack_();
        dispose();
    });
}

} // namespace harvelle
