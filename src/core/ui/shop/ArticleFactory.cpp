/*
 * Answers questions about a shop article from its row in BrisklaneArticleValues, and picks the
 * class of its tile by the row's kind.
 */
#include "core/ui/shop/ArticleFactory.h"

#include "Assets.h"
#include "core/ui/shop/BrisklaneArticleValues.h"
#include "core/ui/shop/ChineseArticle.h"
#include "core/util/Language.h"

namespace harvelle {

std::shared_ptr<ChineseArticle> ArticleFactory::getChineseArticle(Id id) {
    switch (BrisklaneArticleValues::of(id).kind) {
    // Both kinds of lives share one tile class and picture; title and price differ.
    case ArticleValues::MAX_LIVES:
    case ArticleValues::LIVES:
        return std::make_shared<ChinesePackageArticle>(id, "heart_big");
    case ArticleValues::BUNDLE:
        return std::make_shared<ChineseBundleArticle>(id);
    case ArticleValues::SINGLE:
        return std::make_shared<ChineseSingleArtikle>(id);
    // Packs, pre-game packs, OTHER and ids without a row end here, so callers must check for null.
    default:
        return nullptr;
    }
}

std::string ArticleFactory::getTitle(Id id) {
    return Language::getString(id, getAmount(id));
}

int ArticleFactory::getPrice(Id id) {
    return BrisklaneArticleValues::of(id).price;
}

int ArticleFactory::getAmount(Id id) {
    return BrisklaneArticleValues::of(id).amount;
}

int ArticleFactory::getSale(Id id) {
    return BrisklaneArticleValues::of(id).sale;
}

Texture ArticleFactory::getIcon(Id /*id*/) {
    return Assets::getTexture("appleIcon");
}

} // namespace harvelle
