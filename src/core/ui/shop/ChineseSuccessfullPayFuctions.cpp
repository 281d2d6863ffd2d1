/*
 * Books the goods of an article into the player's stock. Both entry points end in grant, which
 * chooses by the article's kind. onSuccessfullPay wraps it in a transaction, while buy passes it
 * to the HUD as the action that goes with the payment.
 */
#include "core/ui/shop/ChineseSuccessfullPayFuctions.h"

#include "core/ui/HUD.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/ui/shop/BrisklaneArticleValues.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/VerezTracker.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "ChineseSuccessfullPayFuctions";

void grant(std::string_view id) {
    const ArticleValues& article = BrisklaneArticleValues::of(id);
    HUD& hud = HUD::getHUDInstance();
    switch (article.kind) {
    case ArticleValues::MAX_LIVES:
        // A higher maximum also brings as many lives as LIFE_FILL_3 holds.
        SharedUtil::addLifesMaxPlusX(article.amount);
        hud.addLives(ArticleFactory::getAmount(ArticleFactory::LIFE_FILL_3));
        break;
    case ArticleValues::LIVES:
        // A player whose lives are already full gets the price back in apples. This is tested
        // before addLives, since a refill that had just reached the maximum would look the same
        // afterwards.
        if (id == ArticleFactory::LIFE_FILL_1 && SharedUtil::loadLives() == SharedUtil::loadLifesMax())
            hud.addApples(article.price);
        hud.addLives(article.amount);
        break;
    case ArticleValues::BUNDLE:
    case ArticleValues::SINGLE:
    case ArticleValues::PACK:
        for (const auto [type, count] : article.boosters)
            SharedUtil::incrementBooster(type, count);
        break;
    case ArticleValues::PRE_GAME_PACK:
        SharedUtil::incrementBoosterPreGame(article.preGameBooster, article.amount);
        break;
    case ArticleValues::OTHER:
        throw std::logic_error(fmt::format("Dont do this here, implement it otherwise... {}", id));
    }
}

} // namespace

void ChineseSuccessfullPayFuctions::onSuccessfullPay(std::string_view id) {
    Log::d(TAG, "{}", id);
    VerezTracker::successfullBuy(id);
    SharedUtil::transaction([id] { grant(id); });
}

bool ChineseSuccessfullPayFuctions::buy(std::string_view id) {
    return HUD::getHUDInstance().buy(ArticleFactory::getPrice(id), [id] { onSuccessfullPay(id); });
}

} // namespace harvelle
