#include "core/ui/shop/BuyBoosterPopUp.h"

#include "core/events/FarmEvents.h"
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
    A::Id id;
    A::Id saleId;
};

/// In the order of the booster types.
constexpr Pack PACKS[] = {
    {A::PREGAME_SICKLE, A::PREGAME_SICKLE_SALE},   {A::PREGAME_TRACTOR, A::PREGAME_TRACTOR_SALE},
    {A::PREGAME_TORNADO, A::PREGAME_TORNADO_SALE}, {A::PREGAME_WATERING_CAN, A::PREGAME_WATERING_CAN_SALE},
    {A::PREGAME_PRESENT, A::PREGAME_PRESENT_SALE},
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
    : DimmedPopUp({.board = "popup_booster", .dimAlpha = 0.7, .dimTime = 1s}), boosterType_(boosterType),
      id_(todaysArticle(boosterType)) {
    const std::string name = Language::getString(Booster::nameKey(boosterType));
    board().addLabel(name, across(40, {520, 60}), Fonts::pink(50));
    board().addLabel(Language::getString("BOOSTE_BUY_DISC", A::getAmount(id_), A::getPrice(id_), name),
                     across(120, {560, 160}), Fonts::brown(40));
    addOkButton(Language::getString("BUY"), 40, [this] { buy(); });
    addCloseButton([this] { animateOut(); });
}

void BuyBoosterPopUp::buy() {
    const auto addPack = [this] { SharedUtil::incrementBooster(boosterType_, A::getAmount(id_)); };
    if (!HUD::getHUDInstance().buy(A::getPrice(id_), addPack))
        return;
    // The toast waits below the board, which rises out of its way, so that it hides none of the board's text.
    const double boardBottom = board().localToGlobal(boardArea().at(Anchor::bottom)).y;
    animateOut();
    dispatch(FarmEvents::BOOSTER_PURCHASED);
    PurchaseInfo::show(Language::getString("PURCHASE_GOOD"))
        .setY((boardBottom + Constants::STAGE_HEIGHT) / 2);
}

void BuyBoosterPopUp::animateOut() {
    playSound("close_button_op1");
    slideOut();
}

} // namespace harvelle
