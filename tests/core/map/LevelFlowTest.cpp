/*
 * Drives whole runs from the map through the pre-game board, a level and its result, then back to
 * the map or into the next level. On the way it checks the special turns: no lives left, bought
 * boosters, seals, the shop's announcement and the farewell. Levels that must end quickly are
 * given one move or are skipped to a win or a loss. Several tests repeat their steps on different
 * screen shapes and measure the rectangles of the controls.
 */
#include "Game.h"
#include "core/screens/game/Attempt.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUD.h"
#include "core/ui/shop/BuyPreGameBoosterPopUp.h"
#include "core/util/Language.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

/// Plays a level that has just been started and has one move, and returns when its result hangs.
void playTheOneMove(Driver& game) {
    game.wait(3s);
    makeMove(game, PlainLevel::CENTRE_SWAP);
}

bool seesLivesShop(const Driver& game) {
    return game.sees(Language::getString("SHOP_LIFE_HEAD"));
}

TEST(LevelFlow, LeadsFromTheMapThroughALevelAndItsResultToTheNext) {
    // One swap reaches the first two star marks but not 999,999, so the level ends with two stars.
    Driver game(withLevel({.amount = 10, .moves = 1, .stars = {1, 2, 999'999}}));
    game.start();
    game.wait(1s);

    choose(game, "2");
    EXPECT_TRUE(game.sees("Harvest 10 points!"));
    choose(game, "Play");
    playTheOneMove(game);
    game.press("Continue");
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Level completed!"));
    EXPECT_EQ(game.stored("levelsStars")[2], 2);

    choose(game, "Continue");
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Level 3"));
    choose(game, "close_button");
    EXPECT_EQ(game.screen(), SCREEN_WELCOME);
    EXPECT_EQ(Game::openRopeBoxes, 0);

    choose(game, "2");
    EXPECT_TRUE(game.sees("level_star_green_big"));
    EXPECT_FALSE(game.sees("level_star_gold_big"));
    EXPECT_EQ(game.stored("savedLives"), 5);
}

TEST(LevelFlow, ALevelStartedInTheMomentAfterRetryGoesOn) {
    Driver game(withLevel({.moves = 1}));
    game.start();
    game.level(2);
    playTheOneMove(game);
    choose(game, "close_button");
    EXPECT_TRUE(game.sees("Level failed!"));

    // Play comes 0.45 seconds after Retry, so whatever the retry still has to finish falls into
    // the new attempt. Three seconds later that attempt must still be there.
    game.press("Retry");
    game.wait(0.45s);
    game.press("Play");
    game.wait(3s);
    EXPECT_EQ(game.screen(), SCREEN_INGAME);
    EXPECT_NE(findAttempt(), nullptr);
}

TEST(LevelFlow, ABonusLevelBeforeASealEndsAtThatSealOnAUsableMap) {
    Driver game(progress(64, 1, {{"chineseOpenBossSeals", 52}}));
    game.files.texts["media/levels/bonus4.xml"] = PlainLevel{.goal = Level::BONUS, .moves = 1}.file();
    game.start();
    choose(game, "bonusLevel");
    choose(game, "btnContinue");
    playTheOneMove(game);
    choose(game, "Continue");
    // One star on each of 64 levels gives 64. The seal before level 65 asks for 136, just under
    // seven tenths of the 195 stars that 65 levels can give.
    EXPECT_TRUE(game.sees("64/136"));

    choose(game, "OK");
    choose(game, "64");
    EXPECT_TRUE(game.sees("Level 64"));
}

TEST(LevelFlow, EveryWayIntoALevelOpensTheLivesShopWhenNoLifeIsLeft) {
    // Each way pairs the button that is pressed last with the steps that lead to it. The lambdas
    // capture nothing, which lets them turn into plain function pointers.
    const std::pair<const char*, void (*)(Driver&)> ways[] = {
        {"19", [](Driver&) {}},
        {"bonusLevel", [](Driver&) {}},
        {"Play", [](Driver& game) { tapLevel(game, 19); }},
        {"Retry", [](Driver&) { skipToLoss(20); }},
        {"Continue", [](Driver&) { skipToWin(20, 1); }},
    };
    for (const auto& [button, approach] : ways) {
        SCOPED_TRACE(button);
        Driver game(progress(19));
        game.start();
        approach(game);
        game.wait(BOARD_TIME);
        // The lives are taken away after the approach, so the steps before still run with lives
        // and just the last button meets none.
        HUD::getHUDInstance().subLives(5);

        choose(game, button);
        game.wait(BOARD_TIME);
        EXPECT_TRUE(seesLivesShop(game));
        EXPECT_EQ(findAttempt(), nullptr);
        // The pre-game board is expected to remain just for Play, the one way that starts from it.
        // The std::string makes this a comparison of text instead of pointers.
        EXPECT_EQ(game.sees("menue_field_01"), button == std::string("Play"));
    }
}

TEST(LevelFlow, OnlyTheBoostersChosenForThisStartAreUsed) {
    Driver game(progress(4, 3, {{"boosterPregame", {2, 2, 0, 2}}, {"savedApples", 9999}}));
    game.start();
    tapLevel(game, 4);
    // This choice is made and the board then closed, so it must lapse, which is why the last stock
    // is still 2 at the end.
    choose(game, "booster_startup_03_big");
    choose(game, "close_button");

    tapLevel(game, 2);
    // Tile 01 is tapped twice, which takes the choice back. Tile 02 has no stock, so its first tap
    // leads to the purchase and the tap after that chooses it.
    for (const char* tile : {"booster_startup_00_big", "booster_startup_01_big", "booster_startup_01_big"})
        choose(game, tile);
    choose(game, "booster_startup_02_big");
    choose(game, "Buy");
    const int bought = game.stored("boosterPregame")[2];
    choose(game, "booster_startup_02_big");

    const Point play = game.find("Play")->bounds.center();
    game.tap(play);
    game.tap(play);
    settle(game);
    // Tile 00 goes from 2 to 1 and the bought booster loses one. A second start from the double
    // tap would take more.
    EXPECT_EQ(game.stored("boosterPregame"), std::vector({1, 2, bought - 1, 2}));
}

TEST(LevelFlow, ABoosterBoughtOnThePreGameBoardShowsItsStockAsAFreshBoardWould) {
    // Adding a comparison counts one for each match. The buy mark stands for a tile without stock,
    // the other mark for a chosen tile.
    const auto marks = [](const Driver& game) {
        int buy = 0;
        int chosen = 0;
        for (const Sight& sight : game.sights()) {
            buy += sight.words == "booster_buy_button_round";
            chosen += sight.words == "goal_accomplished";
        }
        return std::pair(buy, chosen);
    };
    Driver game(progress(4, 3, {{"boosterPregame", {2, 2, 0, 2}}, {"savedApples", 9999}}));
    game.start();
    tapLevel(game, 4);
    EXPECT_EQ(marks(game), std::pair(1, 0));

    choose(game, "booster_startup_02_big");
    choose(game, "Buy");
    // Buying clears the buy mark but chooses nothing. When the board is opened again below, the
    // stock remains and the choice is gone.
    EXPECT_EQ(marks(game), std::pair(0, 0));
    choose(game, "booster_startup_02_big");
    EXPECT_EQ(marks(game), std::pair(0, 1));

    choose(game, "close_button");
    tapLevel(game, 4);
    EXPECT_EQ(marks(game), std::pair(0, 0));
}

TEST(LevelFlow, ThePreGameControlsStayOnTheirBoardOnEveryShapeOfScreen) {
    for (const char* screen : {"1024x768", "1280x800", "2520x1080"}) {
        Options options = progress(4);
        options.device.screen = platform::desktop::ScreenSize::parse(screen);
        Driver game(options);
        game.start();
        tapLevel(game, 4);

        const Sight board = *game.find("menue_field_01");
        // The board's bounds must match its node's full width before they can serve as the frame
        // for the controls. The tolerance absorbs rounding.
        EXPECT_NEAR(board.bounds.width, board.node->globalBounds().width, 0.01) << screen;
        for (const char* control : {"button_help", "close_button", "Play", "booster_startup_03_big"}) {
            const Rect place = game.find(control)->node->globalBounds();
            EXPECT_NEAR(place.intersected(board.bounds).width, place.width, 0.01) << screen << ' ' << control;
        }
    }
}

TEST(LevelFlow, TheBuyPopUpKeepsItsCloseButtonApartFromThePreGameBoardsOwn) {
    // Two close buttons that touch read as one control with two crosses.
    constexpr double APART = 8;
    for (const char* screen : {"1024x768", "1280x800", "2340x1080"}) {
        Options options = progress(4, 2, {{"boosterPregame", {3, 12, 0, 1}}});
        options.device.screen = platform::desktop::ScreenSize::parse(screen);
        Driver game(options);
        game.start();
        tapLevel(game, 4);
        // Compares nothing unless exactly two close buttons are in sight, so moments with just one
        // pass. The first rectangle grows by 8 on each side: x 100 and width 50 become 92 and 66.
        const auto expectApart = [&] {
            std::vector<Rect> closes;
            for (const Sight& sight : game.sights()) {
                if (sight.words == "close_button")
                    closes.push_back(sight.node->globalBounds());
            }
            if (closes.size() == 2) {
                const Rect wider{closes[0].x - APART, closes[0].y - APART, closes[0].width + 2 * APART,
                                 closes[0].height + 2 * APART};
                EXPECT_FALSE(wider.overlaps(closes[1])) << screen;
            }
        };
        game.press("booster_startup_02_big");
        // Samples the opening for 1.5 seconds, and the closing below for one, in steps of 0.05, so
        // that a touch on the way is caught as well as one at rest.
        for (int step = 0; step < 30; ++step) {
            game.wait(0.05s);
            expectApart();
        }
        game.press("close_button");
        for (int step = 0; step < 20; ++step) {
            game.wait(0.05s);
            expectApart();
        }
    }
}

TEST(LevelFlow, TheBuyPopUpsTitleKeepsClearOfItsCloseButtonInEveryLanguage) {
    // Letters that run up to the cross read as if it belonged to the title. The pop-up keeps its title's box
    // this far from the cross, in its own units, which it scales with itself.
    constexpr double CLEAR = 16;
    for (const std::string_view language : Language::CODES) {
        for (const char* screen : {"1024x768", "1280x800", "2340x1080"}) {
            Options options =
                progress(4, 2, {{"boosterPregame", {0, 0, 0, 0}}, {"lang", std::string(language)}});
            options.device.screen = platform::desktop::ScreenSize::parse(screen);
            Driver game(options);
            game.start();
            tapLevel(game, 4);
            for (int type = 0; type < 4; ++type) {
                choose(game, fmt::format("booster_startup_0{}_big", type));
                const std::string title = Language::getString(fmt::format("PREGAME_BOOSTER_TOPIC_{}", type));
                const Rect letters = lettersOf(*game.find(title));
                for (const Sight& sight : game.sights()) {
                    if (sight.words == "close_button" && isIn<BuyPreGameBoosterPopUp>(sight.node)) {
                        const display::Node* popUp = sight.node;
                        // The walk upwards ends because isIn has just found such a pop-up above
                        // the sight. Its scale converts the 16 units: at a scale of 1.5 the gap
                        // has to be 24.
                        while (!dynamic_cast<const BuyPreGameBoosterPopUp*>(popUp))
                            popUp = popUp->parent();
                        EXPECT_GE(sight.bounds.x - letters.right(), CLEAR * popUp->scaleX())
                            << language << ' ' << screen << ' ' << title;
                    }
                }
                choose(game, "close_button");
            }
        }
    }
}

TEST(LevelFlow, AWorseReplayKeepsTheBestStars) {
    Driver game(progress(4));
    game.start();
    skipToWin(3, 1);
    game.wait(BOARD_TIME);
    // The result shows the single star of this replay, while the store keeps the three from
    // before.
    EXPECT_TRUE(game.sees("level_star_red_big"));
    EXPECT_FALSE(game.sees("level_star_green_big"));
    EXPECT_EQ(game.stored("levelsStars")[3], 3);
}

TEST(LevelFlow, TheShopIsAnnouncedOnceBeforeLevelSix) {
    Driver game(progress(5, 3, {{"shopAnouncmentAlreadyDone", false}}));
    game.start();
    game.wait(1s);
    choose(game, "6");
    EXPECT_TRUE(game.sees("The farm shop is open!"));
    EXPECT_FALSE(game.sees("Level 6"));
    choose(game, "Cool!");
    game.wait(2s);
    EXPECT_TRUE(game.sees("Bundles"));
    choose(game, "close_button");
    EXPECT_TRUE(game.sees("Level 6"));

    // The restart shows that the announcement was stored as done and not just remembered during
    // the run.
    game.restart();
    game.wait(1s);
    choose(game, "6");
    EXPECT_FALSE(game.sees("The farm shop is open!"));
    EXPECT_TRUE(game.sees("Level 6"));
}

TEST(LevelFlow, LevelSixStaysAwayWhenThePlayerWentElsewhereDuringTheAnnouncement) {
    Driver game(progress(13, 3, {{"shopAnouncmentAlreadyDone", false}}));
    game.start();
    MapContainer::getInstance().triggerLevel(6);
    game.wait(BOARD_TIME);
    // Level 6 is still waiting behind the announcement when the bonus level is opened. Dismissing
    // the announcement must then leave the bonus level's box alone.
    MapContainer::getInstance().triggerBonusLevel(MapContainer::getChainedLevel(0));
    choose(game, "Cool!");
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees(Language::getString("BONUS_LEVEL")));
    EXPECT_FALSE(game.sees("Level 6"));
}

TEST(LevelFlow, TheLastLevelEndsInAFarewellOnTheMap) {
    Driver game(progress(119));
    game.start();
    skipToWin(120, 3);
    game.wait(BOARD_TIME);
    choose(game, "Continue");
    EXPECT_TRUE(game.sees(Language::getString("GAME_FINISCHED")));
    EXPECT_EQ(game.screen(), SCREEN_WELCOME);

    choose(game, "close_button");
    choose(game, "119");
    EXPECT_TRUE(game.sees("Level 119"));

    // The farewell is brought up again, and this time a level is started without closing it first.
    skipToWin(120, 3);
    game.wait(BOARD_TIME);
    choose(game, "Continue");
    game.level(119);
    game.wait(BOARD_TIME);
    EXPECT_FALSE(game.sees(Language::getString("GAME_FINISCHED"))) << "it makes way for a level";
}

} // namespace
} // namespace harvelle
