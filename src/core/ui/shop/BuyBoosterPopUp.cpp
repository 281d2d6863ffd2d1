#include "core/ui/shop/BuyBoosterPopUp.h"

#include "core/events/FarmEvents.h"
#include "core/ui/BLButton.h"
#include "core/ui/HUD.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/ui/shop/PurchaseInfo.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

using A = ArticleFactory;

struct Pack {
    std::string_view nameKey;
    A::Id id;
    A::Id saleId;
};

/// In the order of the booster types.
constexpr Pack PACKS[] = {
    {"SICKLE", A::PREGAME_SICKLE, A::PREGAME_SICKLE_SALE},
    {"TRACTOR", A::PREGAME_TRACTOR, A::PREGAME_TRACTOR_SALE},
    {"TORNADO", A::PREGAME_TORNADO, A::PREGAME_TORNADO_SALE},
    {"WATERINGCAN", A::PREGAME_WATERING_CAN, A::PREGAME_WATERING_CAN_SALE},
    {"GIFTBOX", A::PREGAME_PRESENT, A::PREGAME_PRESENT_SALE},
};

const Pack& packOf(BoosterType type) {
    return PACKS[type - BOOSTER_SICKLE];
}

/// A pack is on sale on Sundays, and on the weekday numbered like its booster.
A::Id todaysArticle(BoosterType type) {
    const int weekday = Util::weekday();
    return weekday == 0 || weekday == type ? packOf(type).saleId : packOf(type).id;
}

} // namespace

BuyBoosterPopUp::BuyBoosterPopUp(BoosterType boosterType)
    : boosterType_(boosterType), id_(todaysArticle(boosterType)), backdrop_(addDimmer(0)),
      container_(add<BrisklaneSprite>()) {
    const Rect board = addBoard();
    const std::string name = Language::getString(packOf(boosterType).nameKey);
    container_.addLabel(name, {board.x + 90, board.y + 40, board.width - 180, 60}, Fonts::pink(50));
    container_.addLabel(Language::getString("BOOSTE_BUY_DISC", A::getAmount(id_), A::getPrice(id_), name),
                        {board.x + board.width * 0.1, board.y + 120, board.width * 0.8, 160},
                        Fonts::brown(40));

    auto& buyButton = container_.add<BLButton>(Language::getString("BUY"));
    buyButton.place({board.center().x, board.bottom() - 40}, Anchor::bottom);
    buyButton.on(TRIGGERED, [this] { buy(); });
    container_.addButton("close_button", [this] { animateOut(); })
        .place(board.at(Anchor::topRight), Anchor::topRight);

    container_.setY(-container_.height());
    container_.tween(1s, Transition::easeOutBack).to(Prop::y, 0);
    backdrop_.tween(1s).fadeTo(0.7);
}

Rect BuyBoosterPopUp::addBoard() {
    Image& picture = container_.addImage("popup_booster", Util::stageRect().center(), Anchor::center);
    const Rect board = picture.bounds();
    container_.addImage("rope", {board.x, board.y + 50}, Anchor::bottomLeft);
    container_.addImage("rope", {board.right(), board.y + 50}, Anchor::bottomLeft).setScaleX(-1);
    picture.bringToFront();
    return board;
}

void BuyBoosterPopUp::buy() {
    const auto addPack = [this] { SharedUtil::incrementBooster(boosterType_, A::getAmount(id_)); };
    if (!HUD::getHUDInstance().buy(A::getPrice(id_), addPack))
        return;
    animateOut();
    dispatch(FarmEvents::BOOSTER_PURCHASED);
    PurchaseInfo::show(Language::getString("PURCHASE_GOOD"));
}

void BuyBoosterPopUp::animateOut() {
    playSound("close_button_op1");
    // A second tap on the leaving board must not buy a second pack.
    container_.setTouchable(false);
    container_.stopTweens();
    backdrop_.stopTweens();
    container_.tween(1s, Transition::easeInBack).to(Prop::y, -container_.height());
    backdrop_.tween(1s).fadeTo(0).then([this] { dispose(); });
}

} // namespace harvelle
