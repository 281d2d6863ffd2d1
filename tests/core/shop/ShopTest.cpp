/*
 * Buys things in the shop as a player would, by tapping, dragging and waiting, and compares the
 * store before and after. A group of small helpers opens each place where something is sold, so
 * that a test can go through all of them with one table. Other tests read the layout: which prices
 * wear a sale badge on which weekday, and whether a badge or the purchase toast covers a text. The
 * last ones tap twice, drag from a button or let a purchase fail, and expect no apples to be lost.
 */
#include "core/ui/BLButton.h"
#include "core/ui/HUDBar.h"
#include "core/ui/shop/ChineseArticle.h"
#include "core/ui/shop/ChineseSuccessfullPayFuctions.h"
#include "core/util/Language.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;
using nlohmann::json;

// Time for the tiles to slide in; until then the shop does not take every tap.
constexpr Seconds TILES_TIME = 1.2s;

/// On a day of the week that begins with Sunday, 0.
Options shopper(int apples, int weekday = 0) {
    Options options = progress(20, 2, {{"savedApples", apples}, {"savedLives", 2}, {"timestamp", 4e12}});
    // 1 March 2026 is a Sunday, so weekday 2 gives 3 March, a Tuesday.
    options.device.date = fmt::format("2026-03-{:02}T12:00", 1 + weekday);
    return options;
}

void open(Driver& game, std::string_view button) {
    choose(game, button);
    game.wait(TILES_TIME);
}

void openBundles(Driver& game) {
    open(game, "shop_button");
}

void openLives(Driver& game) {
    open(game, "box_lives");
}

// The single boosters are a tab of the bundles' shop. Its label is looked up, so this works in any
// language of the game.
void openSingles(Driver& game) {
    openBundles(game);
    open(game, Language::getString("SINGLE_SHOP"));
}

// Leads through a level, where the pack is offered at the booster's own button.
void openTractorPack(Driver& game) {
    game.level(2);
    game.wait(3s);
    choose(game, "booster_big_02");
}

// Leads through the box that opens before level 20.
void openHorseshoePack(Driver& game) {
    tapLevel(game, 20);
    choose(game, "booster_startup_02_big");
}

// Climbs from a picture or text to the article it belongs to, and gives null for what lies outside
// every tile.
const Node* tileOf(const Node* node) {
    while (node && !dynamic_cast<const ChineseArticle*>(node))
        node = node->parent();
    return node;
}

// Pulls the strip far to the left, which brings the tiles beyond the right edge into view.
void dragStrip(Driver& game) {
    game.drag({1150, 400}, {100, 400});
}

TEST(Shop, EachKindOfArticleNeedsExactlyItsPrice) {
    // Each row says how to get to the article, whether the strip must be dragged first, which
    // button to tap, and what the store must hold after the purchase. The shopper starts with two
    // lives, so one life gives 3.
    const struct {
        void (*open)(Driver&);
        bool drag;
        std::string button;
        int price;
        json goods;
    } cases[] = {
        {openLives, false, "4500", 4500, {{"savedLivesMax", 7}, {"savedLives", 7}}},
        {openLives, true, "500", 500, {{"savedLives", 3}}},
        {openLives, true, "1800", 1800, {{"savedLives", 5}}},
        {openBundles, false, "20000", 20000, {{"boosterPlusOne", {-1, 9, 5, 0, 7, 0, 0}}}},
        {openBundles, true, "33000", 33000, {{"boosterPlusOne", {-1, 12, 0, 7, 13, 0, 0}}}},
        {openSingles, false, "700", 700, {{"boosterPlusOne", {-1, 0, 0, 0, 1, 0, 0}}}},
        {openTractorPack, false, "Buy", 4700, {{"boosterPlusOne", {-1, 0, 3, 0, 0, 0, 0}}}},
        {openHorseshoePack, false, "Buy", 3900, {{"boosterPregame", {0, 0, 3, 0}}}},
    };
    for (const auto& article : cases) {
        // Once with the exact price and once with one apple less.
        for (const int missing : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} apples less {}", article.price, missing));
            Driver game(shopper(article.price - missing));
            game.start();
            article.open(game);
            if (article.drag)
                dragStrip(game);
            // Taken after the shop is open, so that changes made on the way there do not count as
            // part of the purchase.
            auto expected = game.store().values();
            // The top bar, which is drawn last, may show the same number.
            const std::vector<Sight> sights = game.sights();
            const auto button = std::ranges::find(sights, article.button, &Sight::words);
            ASSERT_NE(button, sights.end());
            game.tap(button->bounds.center());
            // With an apple missing, the expected store stays as it was, so nothing at all may
            // change.
            if (missing == 0) {
                expected["savedApples"] = 0;
                for (const auto& [key, value] : article.goods.items())
                    expected[key] = value;
            }
            // The difference is a list of changes, so an empty list means equal stores and a
            // failure prints just what differs.
            EXPECT_EQ(json::diff(expected, game.store().values()).dump(), "[]");
        }
    }
}

TEST(Shop, EachWeekdayHasItsSales) {
    // Indexed by weekday from Sunday. Each price is followed by its badge, the bundle first and
    // then the single booster; Sunday has no sale and Saturday only a bundle.
    const std::vector<std::string> sales[] = {
        {},
        {"8500", "-50%", "450", "-50%"},
        {"9000", "-55%", "350", "-50%"},
        {"9200", "-60%", "650", "-50%"},
        {"9100", "-65%", "900", "-50%"},
        {"9900", "-70%", "500", "-50%"},
        {"12500", "-75%"},
    };
    for (int weekday = 0; weekday < 7; ++weekday) {
        Driver game(shopper(0, weekday));
        game.start();
        std::vector<std::string> seen;
        const auto noteSales = [&] {
            const std::vector<std::string> texts = game.texts();
            // A badge's text comes right after the price it belongs to, so each percentage is
            // noted with the text before it. The loop starts at 1 because the first text has none
            // before it.
            for (std::size_t i = 1; i < texts.size(); ++i) {
                if (texts[i].ends_with('%'))
                    seen.insert(seen.end(), {texts[i - 1], texts[i]});
            }
        };
        openBundles(game);
        // From Thursday on, the bundle on sale lies further along the strip.
        if (weekday > 3)
            dragStrip(game);
        noteSales();
        open(game, Language::getString("SINGLE_SHOP"));
        noteSales();
        EXPECT_EQ(seen, sales[weekday]) << weekday;
    }
}

TEST(Shop, ASaleBadgeHidesNoPriceAndNoTitle) {
    Driver game(shopper(0, 4));
    game.start();
    const auto expectBadgeClear = [&](const std::string& badge) {
        const std::vector<Sight> sights = game.sights();
        const auto found = std::ranges::find(sights, badge, &Sight::words);
        ASSERT_NE(found, sights.end()) << badge;
        // The badge's own parts share this parent and are left out, as they overlap the badge by
        // design.
        const Node* badgeGroup = found->node->parent();
        for (const Sight& sight : sights) {
            const bool priceOrTitle = isIn<BLButton>(sight.node) || sight.isText;
            if (priceOrTitle && tileOf(sight.node) == tileOf(found->node) &&
                sight.node->parent() != badgeGroup) {
                EXPECT_FALSE(lettersOf(sight).overlaps(found->bounds)) << badge << " over " << sight.words;
            }
        }
    };
    openBundles(game);
    dragStrip(game);
    expectBadgeClear("-65%");
    open(game, Language::getString("SINGLE_SHOP"));
    expectBadgeClear("-50%");
}

TEST(Shop, ThePurchaseToastHidesNoTextOfTheLivesBundlesOrBoostersTabsOnAnyScreen) {
    // On Tuesdays the middle bundle and the middle booster of the top row wear a sale badge.
    const struct {
        void (*open)(Driver&);
        bool drag;
        std::string price;
    } tabs[] = {
        {openLives, true, "500"},
        {openBundles, false, "9000"},
        {openSingles, false, "350"},
    };
    for (const auto& tab : tabs) {
        for (const char* screen : {"1024x768", "1280x800", "2340x1080"}) {
            SCOPED_TRACE(fmt::format("{} at {}", tab.price, screen));
            // Enough apples for any of the three prices, on a Tuesday, when the sale prices in the
            // table apply.
            Options options = shopper(20000, 2);
            options.device.language = "ru";
            options.device.screen = platform::desktop::ScreenSize::parse(screen);
            Driver game(options);
            game.start();
            tab.open(game);
            if (tab.drag)
                dragStrip(game);
            game.press(tab.price);
            // Long enough for the toast to be up, and short enough that it has not left.
            game.wait(0.6s);
            const std::vector<Sight> sights = game.sights();
            const auto toast = std::ranges::find(sights, "purchaseInfo", &Sight::words);
            ASSERT_NE(toast, sights.end());
            for (const Sight& sight : sights) {
                // It may hide the tabs' names, but neither the tiles nor the top bar above them.
                if (sight.isText && (tileOf(sight.node) || isIn<HUDBar>(sight.node))) {
                    EXPECT_FALSE(lettersOf(sight).overlaps(toast->bounds)) << sight.words;
                }
            }
        }
    }
}

TEST(Shop, ALifeBoughtWithFullLivesIsRefunded) {
    Driver game(progress(20, 2, {{"savedApples", 800}}));
    game.start();
    openLives(game);
    dragStrip(game);
    game.press("500");
    // The sound shows that the purchase went through and was not just refused. The 500 apples were
    // then given back, which makes 800 again.
    EXPECT_THAT(game.audio.played, testing::Contains("successfull_bought_sound_op1"));
    EXPECT_EQ(game.stored("savedApples"), 800);
}

TEST(Shop, DraggingTheStripByAPriceButtonBuysNothing) {
    Driver game(shopper(90000));
    game.start();
    openBundles(game);
    const Point button = game.find("20000").value().bounds.center();
    // The drag begins on the button itself. The strip must follow by the full 300, and letting go
    // must not count as a tap.
    game.drag(button, button - Point{300, 0});
    EXPECT_EQ(game.stored("savedApples"), 90000);
    EXPECT_NEAR(game.find("20000").value().bounds.center().x, button.x - 300, 1);
}

TEST(Shop, TheLivesBoxIsLockedOnlyWhileTilesSlide) {
    Driver game(shopper(0));
    game.start();
    game.press("shop_button");
    // These two taps fall into the time when the tiles slide, so the box of lives must not open,
    // not even later.
    game.press("shop_button");
    game.press("box_lives");
    game.wait(3s);
    EXPECT_FALSE(game.sees("3000"));
    openLives(game);
    EXPECT_TRUE(game.sees("3000"));
}

TEST(Shop, ADoubleTapBuysOnePack) {
    Driver game(shopper(20000));
    game.start();
    openTractorPack(game);
    game.press("Buy");
    game.press("Buy");
    // 20000 apples would pay for four packs, so it is not a lack of money that stops the second
    // purchase.
    EXPECT_EQ(game.stored("savedApples"), 20000 - 4700);
}

TEST(Shop, APurchaseThatFailsHalfWayCostsNothing) {
    Driver game(shopper(5000));
    game.start();
    // No level is being played that could take the extra moves. The purchase throws, and the
    // apples must be as they were before it.
    EXPECT_THROW(ChineseSuccessfullPayFuctions::buy("1_more_moves_harvelle_bl"), std::logic_error);
    EXPECT_EQ(game.stored("savedApples"), 5000);
}

} // namespace
} // namespace harvelle
