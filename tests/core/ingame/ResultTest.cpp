#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/ingame/ShoutOut.h"
#include "core/ui/result/GameWonBox.h"
#include "core/util/Language.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"
#include "playtest/Sight.h"

#include <gmock/gmock.h>
#include <set>

namespace harvelle {
namespace {

using namespace playtest;
using testing::AllOf;
using testing::Contains;
using testing::Not;

void playCentreSwap(Driver& game) {
    game.start();
    enterLevel(game);
    makeMove(game, PlainLevel::CENTRE_SWAP);
}

TEST(WonBox, PaysByTheStarsReached) {
    constexpr int SCORE = 150;
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{SCORE + 1, 900, 999}, 10}, {{SCORE, 900, 999}, 25}, {{1, SCORE, 999}, 50}, {{1, 2, SCORE}, 100}};
    for (const auto& [stars, apples] : cases) {
        Driver game(withLevel({.amount = SCORE, .moves = 1, .stars = stars}, {{"savedApples", 7}}));
        playCentreSwap(game);
        game.wait(3s);
        ASSERT_EQ(game.stored("levelscorse")[2], SCORE);
        EXPECT_EQ(game.stored("savedApples"), 7 + apples);
        EXPECT_TRUE(game.sees(std::to_string(apples)));
    }
}

TEST(WonBox, ItsShoutsCoverNothingOnItAndItsPraiseStandsTallAboveIt) {
    // Its board, ropes, texts, and the pictures of the reward row and of Continue.
    const SightTest isBoxContent = [](const Sight& sight) {
        static const std::set<std::string> pictures{"menue_field_01", "rope",      "menu_box_standard",
                                                    "big_bg_box",     "apple_big", "btnContinue"};
        return isIn<GameWonBox>(sight.node) && !isIn<ShoutOut>(sight.node) &&
               (sight.isText || pictures.contains(sight.words));
    };
    // The title's letters are about 45 units a line.
    constexpr double TALL = 75;
    for (const auto& [screen, language] : {std::pair{"1024x768", "ru"},
                                           {"1280x800", "en"},
                                           {"2340x1080", "de"},
                                           {"2520x1080", "fr"},
                                           {"1600x1200", "es"}}) {
        Options options = withLevel({.amount = 150, .moves = 1, .stars = {1, 2, 150}});
        options.device.screen = platform::desktop::ScreenSize::parse(screen);
        options.device.language = language;
        Driver game(options);
        game.start();
        enterLevel(game);
        swipe(game, PlainLevel::CENTRE_SWAP);
        game.waitFor(Language::getString("LEVEL_SUCCESS"));
        const std::string praise = Language::getString("STAR_3");
        const NodeTest isPraise = [&](const Node* node) {
            const auto* field = dynamic_cast<const TextField*>(node);
            return isIn<ShoutOut>(node) && field && field->text() == praise;
        };
        std::set<std::string> shouts;
        double tallest = 0;
        for (Seconds waited = 0s; waited < 4s; waited += 0.05s) {
            game.wait(0.05s);
            const std::vector<Sight> sights = game.sights();
            for (const Sight& sight : sights) {
                if (isIn<ShoutOut>(sight.node))
                    shouts.insert(sight.words);
                if (isPraise(sight.node))
                    tallest = std::max(tallest, inkOf(sight).height);
            }
            const std::string when =
                std::string(language) + " after " + std::to_string(waited.count()) + " s";
            EXPECT_FALSE(anyTextLiesOver(
                sights, [](const Node* node) { return isIn<ShoutOut>(node); }, isBoxContent))
                << when;
            EXPECT_FALSE(anyTextLiesOver(sights, isPraise, [&](const Sight& sight) {
                return isIn<ShoutOut>(sight.node) && !isPraise(sight.node);
            })) << when;
            EXPECT_FALSE(anyTextLiesOver(
                sights, [&](const Node* node) { return isIn<ShoutOut>(node) && !isPraise(node); },
                [&](const Sight& sight) { return isPraise(sight.node); }))
                << when;
        }
        EXPECT_TRUE(shouts.contains(Language::getString("LEVEL_SUCCESS"))) << language;
        EXPECT_GE(tallest, TALL) << language;
        EXPECT_THAT(game.audio.played, Contains(std::string(language) + "_star3"));
    }
}

TEST(WonBox, PaysOnceAndPraisesNotWhenItIsLeftBeforeItCounts) {
    Driver game(withLevel({.amount = 150, .moves = 1, .stars = {1, 2, 150}}, {{"savedApples", 0}}));
    game.start();
    enterLevel(game);
    swipe(game, PlainLevel::CENTRE_SWAP);
    game.waitFor("Hooray,\nYou Won!");
    game.wait(0.3s);
    game.press("Continue");
    ASSERT_EQ(game.screen(), SCREEN_POSTGAME);
    ASSERT_EQ(game.stored("savedApples"), 0);
    game.wait(5s);
    EXPECT_EQ(game.stored("savedApples"), 100);
    EXPECT_THAT(game.audio.played, AllOf(Not(Contains("apples")), Not(Contains("en_star3"))));
    EXPECT_FALSE(game.sees(Language::getString("STAR_3")));
}

TEST(WonBox, KeepsTheWholeWinWhenTheApplicationDies) {
    for (const Seconds shownFor : {0.0s, 2.0s}) {
        Driver game(withLevel({.amount = 150, .moves = 1, .stars = {1, 150, 999}}, {{"savedApples", 7}}));
        game.start();
        enterLevel(game);
        swipe(game, PlainLevel::CENTRE_SWAP);
        game.waitUntil([&] { return game.stored("levelsCompleted") == 2; });
        game.wait(shownFor);
        for (int run = 0; run < 2; ++run) {
            game.kill();
            game.start();
            EXPECT_EQ(game.stored("levelsStars")[2], 2);
            EXPECT_EQ(game.stored("savedApples"), 57);
        }
    }
}

TEST(WonBox, LeavesTheNewStarsToFlyInOnThePostGameScreen) {
    Driver game(withLevel({.amount = 150, .moves = 1, .stars = {1, 150, 999}}, {{"levelsStars", {0, 3, 1}}}));
    playCentreSwap(game);
    game.press("Continue");
    const auto greenBelowRed = [&] {
        return game.find("level_star_green_big")->bounds.y - game.find("level_star_red_big")->bounds.y;
    };
    game.wait(0.7s);
    EXPECT_GT(greenBelowRed(), 100);
    game.wait(1s);
    EXPECT_NEAR(greenBelowRed(), 0, 5);
}

TEST(FailedBox, SellsFiveMovesOnceAndTakesOneLifeForTheWholeAttempt) {
    Driver game(withLevel({.moves = 1}, {{"savedApples", 3000}}));
    playCentreSwap(game);
    const Point button = game.find("btnBlue")->bounds.center();
    game.tap(button);
    game.tap(button);
    game.wait(BOARD_TIME);
    EXPECT_EQ(game.stored("savedApples"), 1500);
    EXPECT_EQ(GameUI::getInstance().getTurnsLeft(), 5);

    GameUI::getInstance().setMovesCounter(1);
    makeMove(game, PlainLevel::CORNER_SWAP);
    EXPECT_EQ(game.stored("savedLives"), 4);
    choose(game, "btnBlue");
    EXPECT_EQ(game.stored("savedApples"), 0);
}

TEST(FailedBox, SellsTwentySecondsThatRunAtOnce) {
    Driver game(withLevel({.seconds = 5}, {{"savedApples", 1500}}));
    playCentreSwap(game);
    game.waitFor("Last move!");
    makeMove(game, PlainLevel::CORNER_SWAP);
    game.press("btnBlue");
    EXPECT_TRUE(game.sees("00:20"));
    game.wait(2.5s);
    EXPECT_TRUE(game.sees("00:18"));
    EXPECT_FALSE(game.sees("character_pig"));
}

TEST(FailedBox, RefusesAPlayerWhoIsOneAppleShortAndTakesNoLifeThatIsNotThere) {
    Driver game(withLevel({.moves = 1}, {{"savedApples", 1499}, {"savedLives", 0}}));
    playCentreSwap(game);
    choose(game, "btnBlue");
    EXPECT_TRUE(levelIsOver());
    EXPECT_EQ(game.stored("savedApples"), 1499);
    EXPECT_EQ(game.stored("savedLives"), 0);
    choose(game, "close_button");
    EXPECT_TRUE(game.sees("Retry"));
}

Options withThreeCoins(std::array<int, 3> stars, const platform::MemoryStore::Values& store) {
    return withLevel({.goal = Level::BONUS, .moves = 1, .stars = stars, .matched = ITEM_APPLE_COIN}, store);
}

void collectThreeCoins(Driver& game, int bonusLevel) {
    game.start();
    game.bonus(bonusLevel);
    game.wait(3s);
    makeMove(game, PlainLevel::CENTRE_SWAP);
}

TEST(BonusResult, GrantsTheBoosterOfTheHighestScoreBeatenAndNothingElse) {
    const std::pair<std::array<int, 3>, std::vector<int>> cases[] = {
        {{3, 4, 5}, {-1, 0, 0, 0, 0, 0, 0}},
        {{2, 3, 4}, {-1, 0, 0, 0, 1, 0, 0}},
        {{0, 1, 2}, {-1, 0, 0, 0, 0, 1, 0}},
    };
    for (const auto& [stars, stocks] : cases) {
        Driver game(withThreeCoins(stars, {{"levelsCompleted", 17}, {"savedApples", 7}}));
        collectThreeCoins(game, 1);
        EXPECT_EQ(GameUI::getInstance().getScore(), 3);
        choose(game, "Continue");
        game.wait(3s);
        EXPECT_TRUE(game.sees("Level 18"));
        EXPECT_EQ(game.stored("boosterPlusOne"), stocks);
        EXPECT_EQ(game.stored("savedApples"), 7);
        EXPECT_EQ(game.stored("levelsCompleted"), 17);
    }
}

TEST(BonusResult, LeadsToTheSealOfASealedBossOverAMapThatWorks) {
    Driver game(withThreeCoins({3, 4, 5}, {{"levelsCompleted", 64}, {"chineseOpenBossSeals", 52}}));
    collectThreeCoins(game, 4);
    choose(game, "Continue");
    EXPECT_TRUE(game.sees("You need more stars!"));
    choose(game, "OK");
    tapLevel(game, 64);
    EXPECT_TRUE(game.sees("Level 64"));
}

TEST(ShoutOut, DropsASecondShoutWhileOneShows) {
    Options options = progress(1);
    options.device.language = "de";
    Driver game(options);
    game.start();
    ShoutOut::doShoutOut("first", 1s, "star1");
    game.wait(0.5s);
    ShoutOut::doShoutOut("second", 1s, "star2");
    game.wait(0.6s);
    ShoutOut::doShoutOut("third", 1s, "star3");
    game.wait(0.1s);
    EXPECT_FALSE(game.sees("first") || game.sees("second"));
    EXPECT_TRUE(game.sees("third"));
    EXPECT_THAT(game.audio.played,
                AllOf(Contains("de_star1"), Not(Contains("de_star2")), Contains("de_star3")));

    ShoutOut::announce("brief", 0.2s);
    game.wait(0.3s);
    ShoutOut::doShoutOut("fourth", 1s);
    game.wait(0.1s);
    EXPECT_TRUE(game.sees("third") && game.sees("fourth")) << "the end of an announcement makes room too";
}

} // namespace
} // namespace harvelle
