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

constexpr double CLOSE_INSET = 20;
/// Between the title's longest line and the close button, so that the cross stands apart from the letters.
constexpr double TITLE_CLEARANCE = 16;

} // namespace

BuyPreGameBoosterPopUp::BuyPreGameBoosterPopUp(PreGameBoosterType boosterID,
                                               std::weak_ptr<IObserver> observer)
    : RopeBox(
          "popup_booster", true, [this] { buy(); }, Language::getString("BUY")),
      shopID_(PACKS[boosterID]), observer_(std::move(observer)) {
    const double width = board().width;
    // This board is narrower than the pre-game board by about a close button's width, so that on its
    // corner the close button would slide in and out right beside the pre-game board's own.
    closeBtn()->place(board().at(Anchor::topRight) + Point{-CLOSE_INSET, CLOSE_INSET}, Anchor::topRight);
    const double beside = width - closeBtn()->bounds().x + TITLE_CLEARANCE;
    addLabel(Language::getString("PREGAME_BOOSTER_TOPIC_" + std::to_string(boosterID)),
             {beside, 40, width - 2 * beside, 60}, Fonts::pink(50));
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
