/*
 * Builds the shop's tiles and carries out purchases from them. The base constructor adds the price
 * button and, during a sale, the badge; each kind of tile then lays its pictures around these, and
 * the order of the children decides what covers what. A press of the button goes straight to
 * payment, and a paid article is confirmed by a sound and a toast.
 */
#include "core/ui/shop/ChineseArticle.h"

#include "Assets.h"
#include "core/entities/Booster.h"
#include "core/ui/BLButton.h"
#include "core/ui/HUD.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/ui/shop/BrisklaneArticleValues.h"
#include "core/ui/shop/ChineseSuccessfullPayFuctions.h"
#include "core/ui/shop/PurchaseInfo.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace harvelle {
namespace {

constexpr std::string_view BACK = "menue_box_05";
constexpr std::string_view NUMBER_FIELD = "goals_numberfield_big";

/// On the awning at the top of the card, where the badge hides no picture, title or price.
constexpr Point CARD_CORNER{5, 5};

/// Between the purchase toast and what it keeps clear of.
constexpr double TOAST_MARGIN = 4;

std::string pictureOf(BoosterType type) {
    return type == BOOSTER_GIFT ? "gift" : Booster::picture(type);
}

} // namespace

// The card's picture is only measured here, so a tile that adds no card still has its size and
// button position.
ChineseArticle::ChineseArticle(std::string_view id) : id_(id), back_(Assets::getImage(BACK)->bounds()) {
    auto& priceButton = add<BLButton>(std::to_string(ArticleFactory::getPrice(id)), BLButton::GREEN,
                                      ArticleFactory::getIcon(id));
    priceButton.place({back_.width / 2, back_.height - 20}, Anchor::bottom);
    priceButton.on(TRIGGERED, [this] { buy(); });

    if (const int sale = ArticleFactory::getSale(id); sale > 0) {
        saleBadge_ = &add<BrisklaneSprite>();
        saleBadge_->setPosition(CARD_CORNER);
        saleBadge_->setTouchable(false);
        const Rect field = saleBadge_->addImage(NUMBER_FIELD).bounds();
        saleBadge_->addLabel(fmt::format("-{}%", sale),
                             Rect::around(field.center(), {field.width - 10, field.height}),
                             Fonts::brown(30));
    }
}

void ChineseArticle::moveSaleBadge(Point topLeft) {
    if (saleBadge_)
        saleBadge_->setPosition(topLeft);
}

void ChineseArticle::addBack() {
    // Index 0 puts the card behind all that the tile holds so far. A tile with a frame must call
    // addFramed first: called later, the frame would take index 0 and end up behind the card.
    setChildIndex(addImage(BACK), 0);
    addLabel(ArticleFactory::getTitle(id_), Rect::around({back_.width / 2, 280}, {back_.width * 0.75, 110}),
             Fonts::brown(30));
}

Rect ChineseArticle::addFramed(std::string_view picture, Point center) {
    auto& frame = addChildAt(std::make_shared<BrisklaneSprite>(), 0);
    // The sprite is given no position of its own, so these bounds serve as tile coordinates too.
    const Rect bounds = frame.addImage("big_bg_box", center, Anchor::center).bounds();
    frame.addImage(picture, center, Anchor::center);
    return bounds;
}

void ChineseArticle::buy() {
    if (!ChineseSuccessfullPayFuctions::buy(id_))
        return;
    playSound("successfull_bought_sound_op1");
    PurchaseInfo& toast = PurchaseInfo::show(Language::getString("PURCHASE_GOOD"));
    // Over the tab's heading, between the top bar and the tiles, the toast hides none of their titles,
    // counts, prices or badges, whatever the tab and the screen. A squarer screen leaves less room there.
    const double barBottom = HUD::exists() ? HUD::getHUDInstance().coveredTopBetween(
                                                 toast.x() - toast.halfWidth(), toast.x() + toast.halfWidth())
                                           : 0;
    // With the bar ending at 120 and the tiles starting at 200, the toast gets 124 to 196. Without
    // a HUD the range starts at 4.
    toast.fitBetween(barBottom + TOAST_MARGIN, tilesTop() - TOAST_MARGIN);
}

double ChineseArticle::tilesTop() const {
    double top = localToGlobal({0, top_}).y;
    for (const auto& sibling : parent()->children()) {
        // Children that are not tiles are skipped. What counts is where a tile begins to show:
        // unscaled, one at 250 with a top_ of 90 starts at 340, below a card at 300.
        if (const auto* tile = dynamic_cast<const ChineseArticle*>(sibling.get()))
            top = std::min(top, tile->localToGlobal({0, tile->top_}).y);
    }
    return top;
}

ChinesePackageArticle::ChinesePackageArticle(std::string_view id, std::string_view picture)
    : ChineseArticle(id) {
    addFramed(picture, {width() / 2, 130});
    addBack();
}

ChineseBundleArticle::ChineseBundleArticle(std::string_view id) : ChineseArticle(id) {
    addBack();
    const Rect frame = addImage("best_price_bg", {width() / 2, 125}, Anchor::center).bounds();
    const std::vector<BoosterCount>& boosters = BrisklaneArticleValues::of(id).boosters;
    // Spreads the boosters evenly with a step free at both ends: on a width of 400, three stand at
    // 100, 200 and 300, and a lone one at 200.
    const double step = width() / static_cast<double>(boosters.size() + 1);
    double x = 0;
    for (const auto [type, count] : boosters) {
        x += step;
        addImage(pictureOf(type), {x, frame.center().y - 19}, Anchor::center)
            .scaleToWidth(frame.width * 0.8 / 3);
        Image& field = addImage(NUMBER_FIELD, {x, frame.center().y + 49}, Anchor::center);
        field.scaleToWidth(60);
        addLabel(std::to_string(count), field.bounds(), Fonts::brown(30));
    }
}

ChineseSingleArtikle::ChineseSingleArtikle(std::string_view id) : ChineseArticle(id) {
    // front() needs at least one booster in the row, so an id without goods must not come here.
    const Rect frame =
        addFramed(pictureOf(BrisklaneArticleValues::of(id).boosters.front().type), {width() / 2, 292});
    moveSaleBadge(frame.at(Anchor::topLeft));
    // Without a card the tile shows nothing above its frame, and tilesTop has to know that to
    // leave the toast its full room.
    setTop(frame.y);
}

} // namespace harvelle
