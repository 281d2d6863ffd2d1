/*
 * Builds shop boards from tables of offers and switches between their tabs. A maker turns each
 * table into a tab with makeTab, and addSubShop stores the tab and lays out the titles again. The
 * tiles stay parked until setSubshop chooses a tab, so that call has to follow the last
 * addSubShop. The tabs' events then lock the titles and the HUD when a slide starts and unlock
 * them when the last tile has arrived.
 */
#include "core/ui/shop/ChineseShop.h"

#include "core/ui/HUD.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/ui/shop/ChineseArticle.h"
#include "core/ui/shop/ChineseSubShop.h"
#include "core/util/Language.h"

#include <span>

namespace harvelle {
namespace {

using A = ArticleFactory;

constexpr double TITLE_Y = 70;
constexpr Size TITLE_BOX{300, 40};

struct Offer {
    A::Id id;
    A::Id saleId;
};

// These need no saleId: makeLivesShop passes sale number 0, and the offers count from 1.
constexpr Offer LIVES[] = {{A::LIFE_1}, {A::LIFE_2}, {A::LIFE_3}, {A::LIFE_FILL_1}, {A::LIFE_FILL_3}};

// In these two tabs the first offer is on sale on Mondays, the second on Tuesdays, and so on.
constexpr Offer BUNDLES[] = {
    {A::COMBO_1, A::COMBO_1_SALE}, {A::COMBO_2, A::COMBO_2_SALE}, {A::COMBO_3, A::COMBO_3_SALE},
    {A::COMBO_4, A::COMBO_4_SALE}, {A::COMBO_5, A::COMBO_5_SALE}, {A::COMBO_6, A::COMBO_6_SALE},
};
// With five offers against six bundles, weekday 6 puts COMBO_6 on sale but nothing in this tab.
constexpr Offer SINGLES[] = {
    {A::SINGLE_SICKLE, A::SINGLE_SICKLE_SALE},   {A::SINGLE_WATERING_CAN, A::SINGLE_WATERING_CAN_SALE},
    {A::SINGLE_TRACTOR, A::SINGLE_TRACTOR_SALE}, {A::SINGLE_TORNADO, A::SINGLE_TORNADO_SALE},
    {A::SINGLE_PRESENT, A::SINGLE_PRESENT_SALE},
};

/// `saleNumber` counts the offers from 1; with 0 none is on sale.
std::shared_ptr<ChineseSubShop> makeTab(std::string_view titleKey, bool singleStyle,
                                        std::span<const Offer> offers, int saleNumber) {
    auto tab = std::make_shared<ChineseSubShop>(Language::getString(titleKey), singleStyle);
    int number = 0;
    // With saleNumber 2, number is 1 at the first offer and 2 at the second, so only the second is
    // built from its saleId.
    for (const Offer& offer : offers)
        tab->addArticle(A::getChineseArticle(++number == saleNumber ? offer.saleId : offer.id));
    return tab;
}

} // namespace

std::shared_ptr<ChineseShop> ChineseShop::makeLivesShop() {
    auto shop = std::make_shared<ChineseShop>();
    shop->addSubShop(makeTab("SHOP_LIFE_HEAD", false, LIVES, 0));
    return shop;
}

std::shared_ptr<ChineseShop> ChineseShop::makeItemShop(int weekday) {
    auto shop = std::make_shared<ChineseShop>();
    shop->addSubShop(makeTab("BUNDLE_SHOP", false, BUNDLES, weekday));
    shop->addSubShop(makeTab("SINGLE_SHOP", true, SINGLES, weekday));
    return shop;
}

ChineseShop::ChineseShop() : RopeBox("popup_big"), titleRow_(add<BrisklaneSprite>()) {
    addCloseButton([this] { animateOut(false); });
    centerHorizontally();
    on(ChineseSubShop::ANIMATE_ON, [this] { setLocked(true); });
    on(ChineseSubShop::ANIMATE_OFF, [this] { setLocked(false); });
}

void ChineseShop::addSubShop(std::shared_ptr<ChineseSubShop> subShop) {
    // Inserted at the title row's own index, the tab lies beneath the titles, which stay visible
    // and touchable. The display tree takes over ownership, and subShops_ keeps a plain pointer.
    subShops_.push_back(&addChildAt(std::move(subShop), childIndex(titleRow_)));
    rebuildTitles();
}

void ChineseShop::rebuildTitles() {
    // titles_ points at these labels, so both are emptied together.
    titleRow_.disposeChildren();
    titles_.clear();

    const int count = static_cast<int>(subShops_.size());
    const double rowWidth = board().width * 0.7;
    // On a board 1000 wide with two tabs, the row is 700 wide and starts at x 150. The step is
    // 350, so the titles centre on 175 and 525 within the row, and the divider stands at 350.
    const double step = rowWidth / count;
    titleRow_.setPosition({(board().width - rowWidth) / 2, TITLE_Y});
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            titleRow_.addLabel("|", Rect::around({step * i, 0}, {20, TITLE_BOX.height}), Fonts::brown(80));
        TextField& title = titleRow_.addLabel(
            subShops_[i]->getTitle(), Rect::around({step * (i + 0.5), 0}, TITLE_BOX), Fonts::brown(80));
        title.setTouchable(true);
        title.on(TOUCH, [this, i](const Touch& touch) {
            if (touch.phase == TouchPhase::began && i != activeShopId_)
                setSubshop(i);
        });
        titles_.push_back(&title);
    }
}

void ChineseShop::setSubshop(int id) {
    activeShopId_ = id;
    for (int i = 0; i < std::ssize(subShops_); ++i) {
        if (i != id)
            subShops_[i]->animateOut();
        titles_[i]->setStyle(i == id ? Fonts::pink(80) : Fonts::brown(80));
    }
    // A second choice within the second restarts the wait. Otherwise the earlier timer would bring
    // the new tab in too soon, because the callback reads activeShopId_ only when it fires.
    pendingSlideIn_.cancel();
    pendingSlideIn_ = timeout(1000ms, [this] { subShops_[activeShopId_]->animateIn(); });
}

void ChineseShop::animateIn(double /*yDest*/, bool /*center*/) {
    RopeBox::animateIn(110);
}

void ChineseShop::setLocked(bool locked) {
    titleRow_.setTouchable(!locked);
    HUD::getHUDInstance().shopsTouchable(!locked);
}

} // namespace harvelle
