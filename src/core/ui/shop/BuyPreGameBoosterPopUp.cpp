#include "core/ui/shop/BuyPreGameBoosterPopUp.h"

#include "core/ui/shop/ArticleFactory.h"
#include "core/ui/shop/ChineseSuccessfullPayFuctions.h"
#include "core/util/IObserver.h"
#include "core/util/Language.h"

namespace harvelle {
namespace {

using A = ArticleFactory;

/// In the order of the pre-game booster types.
constexpr A::Id PACKS[] = {A::PRE_GAME_BOOSTER_MOVES_TIME, A::PRE_GAME_BOOSTER_SPECIAL,
                           A::PRE_GAME_BOOSTER_COLORBOMB, A::PRE_GAME_BOOSTER_LICORICE};

} // namespace

BuyPreGameBoosterPopUp::BuyPreGameBoosterPopUp(PreGameBoosterType boosterID,
                                               std::weak_ptr<IObserver> observer)
    : RopeBox(
          "popup_booster", true, [this] { buy(); }, Language::getString("BUY")),
      shopID_(PACKS[boosterID]), observer_(std::move(observer)) {
    const double width = board().width;
    addLabel(Language::getString("PREGAME_BOOSTER_TOPIC_" + std::to_string(boosterID)),
             {90, 40, width - 180, 60}, Fonts::pink(50));
    addLabel(Language::getString("BOOSTE_BUY_DISC", A::getAmount(shopID_), A::getPrice(shopID_)),
             {width * 0.1, 110, width * 0.8, 180}, Fonts::brown(40));
    RopeBox::animateIn(0, true);
}

void BuyPreGameBoosterPopUp::buy() {
    if (!ChineseSuccessfullPayFuctions::buy(shopID_))
        return;
    if (const auto observer = observer_.lock())
        observer->update();
}

} // namespace harvelle
