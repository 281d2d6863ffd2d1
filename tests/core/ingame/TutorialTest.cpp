/*
 * Plays levels that carry a lesson and checks what the board accepts while the lesson is up and
 * what ends it. A Driver is built from saved progress or a level file and brought into the level,
 * then swaps and button presses go in. The results are read back from the screen, the turn and
 * score counters, the store and the played sounds.
 */
#include "core/screens/Tutorial/Tutorial.h"
#include "Game.h"
#include "core/entities/Booster.h"
#include "core/screens/Tutorial/TutorialUseBooster.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/ingame/GameUI.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

bool teaches(const Driver& game) {
    return game.sees("blase");
}

TEST(Tutorial, LevelOneTakesOnlyTheSwapThatItShows) {
    Driver game;
    game.start();
    game.wait(1s);
    const int moves = GameUI::getInstance().getTurnsLeft();
    EXPECT_TRUE(game.sees("Match 3 or more candys to get points!"));
    EXPECT_FALSE(game.sees("popup_booster"));
    makeMove(game, {{6, 4}, {6, 3}});
    game.wait(1s);
    EXPECT_TRUE(teaches(game));

    // Two swaps have been tried by now, yet just one turn may be gone: the first must leave the
    // lesson and the counter alone, and this one ends the lesson.
    makeMove(game, {{5, 5}, {6, 5}});
    EXPECT_FALSE(teaches(game));
    EXPECT_EQ(GameUI::getInstance().getTurnsLeft(), moves - 1);
    platform::Random random(1);
    EXPECT_TRUE(playMove(game, Player::random, random));
}

TEST(Tutorial, GivesWayToTheGoalsPopUpOnceItsLevelIsCompleted) {
    Driver game(progress(1));
    game.start();
    // Level 1 counts as completed here, so replaying it brings the goals instead of the lesson.
    // They are up after one second and gone after three.
    game.level(1);
    game.wait(1s);
    EXPECT_FALSE(teaches(game));
    EXPECT_TRUE(game.sees("popup_booster"));
    game.wait(2s);
    EXPECT_FALSE(game.sees("popup_booster"));
}

TEST(Tutorial, TheLessonsOfTheLevelsEndWithASwapThatStands) {
    const std::pair<int, Swap> lessons[] = {{25, {{4, 5}, {5, 5}}},
                                            {38, {{6, 3}, {6, 4}}},
                                            {53, {{3, 3}, {4, 3}}},
                                            {68, {{3, 4}, {4, 4}}},
                                            {92, {{4, 5}, {5, 5}}}};
    Driver game(progress(1));
    game.start();
    for (const auto& [level, swap] : lessons) {
        SCOPED_TRACE(level);
        game.level(level);
        game.wait(1s);
        // Without a lesson the swap below would prove nothing, so the test stops here and the
        // trace names the level.
        ASSERT_TRUE(teaches(game));
        const int moves = GameUI::getInstance().getTurnsLeft();
        makeMove(game, swap);
        EXPECT_FALSE(teaches(game));
        EXPECT_EQ(GameUI::getInstance().getTurnsLeft(), moves - 1);
    }
}

TEST(Tutorial, OneWithoutASwapHoldsTheBoardUntilItIsClosed) {
    constexpr int UNKNOWN = 99;
    for (const int code : std::vector<int>{Tutorial::DIRTY_TILE, Tutorial::BOSS, UNKNOWN}) {
        SCOPED_TRACE(code);
        Driver game(withLevel({.tutorial = code}));
        game.start();
        enterLevel(game);
        // The same swap is made twice. No score the first time shows that the board is held, and a
        // score the second time shows that the swap itself was good.
        makeMove(game, PlainLevel::CENTRE_SWAP);
        EXPECT_EQ(GameUI::getInstance().getScore(), 0);
        choose(game, "close_button");
        makeMove(game, PlainLevel::CENTRE_SWAP);
        EXPECT_GT(GameUI::getInstance().getScore(), 0);
        EXPECT_EQ(std::ranges::count(game.audio.played, "close_button_op1"), 1);
    }
}

TEST(Tutorial, ABoosterLessonTopsItsStockUpAndEndsWithItsButton) {
    // Each row holds the code, the booster, its stock before and its stock after. A stock of 0 or
    // 1 is raised to 2, while 5 stays 5, so the lesson takes nothing away.
    const std::tuple<int, BoosterType, int, int> lessons[] = {
        {Tutorial::SICKLE, BOOSTER_SICKLE, 0, 2},   {Tutorial::TRACTOR, BOOSTER_TRACTOR, 1, 2},
        {Tutorial::TORNADO, BOOSTER_TORNADO, 5, 5}, {Tutorial::WATERING_CAN, BOOSTER_WATERING_CAN, 0, 2},
        {Tutorial::GIFT_BOX, BOOSTER_GIFT, 0, 2},
    };
    for (const auto& [code, booster, before, after] : lessons) {
        SCOPED_TRACE(code);
        std::vector stocks{-1, 0, 0, 0, 0, 0, 0};
        stocks[booster] = before;
        Driver game(
            withLevel({.tutorial = code, .pieces = {{{8, 8}, ITEM_FLOWER}}}, {{"boosterPlusOne", stocks}}));
        game.start();
        enterLevel(game);
        stocks[booster] = after;
        EXPECT_EQ(game.stored("boosterPlusOne"), stocks);
        choose(game, Booster::picture(booster));
        EXPECT_FALSE(teaches(game));
    }
}

TEST(Tutorial, ABoosterLessonsArrowEndsOnTheRimOfItsButtonOnEveryScreen) {
    const std::pair<int, BoosterType> lessons[] = {{Tutorial::SICKLE, BOOSTER_SICKLE},
                                                   {Tutorial::TRACTOR, BOOSTER_TRACTOR},
                                                   {Tutorial::TORNADO, BOOSTER_TORNADO},
                                                   {Tutorial::GIFT_BOX, BOOSTER_GIFT},
                                                   {Tutorial::WATERING_CAN, BOOSTER_WATERING_CAN}};
    for (const char* screen : {"1024x768", "1280x800", "2340x1080", "2560x1080"}) {
        Options options = progress(1);
        options.device.screen = platform::desktop::ScreenSize::parse(screen);
        // The five lessons go into levels 2 to 6, the index plus two, so that a single Driver can
        // play them one after another.
        for (std::size_t i = 0; i < std::size(lessons); ++i) {
            const PlainLevel level{.tutorial = lessons[i].first, .pieces = {{{8, 8}, ITEM_FLOWER}}};
            options.files[fmt::format("media/levels/level{}.xml", i + 2)] = level.file();
        }
        Driver game(options);
        game.start();
        for (std::size_t i = 0; i < std::size(lessons); ++i) {
            SCOPED_TRACE(fmt::format("{}, lesson {}", screen, lessons[i].first));
            game.level(static_cast<int>(i + 2));
            game.wait(1s);
            const auto tutorials = shown<TutorialUseBooster>();
            ASSERT_EQ(tutorials.size(), 1U);
            // The list needs a variable of its own because the search returns an iterator into it,
            // which is used further down. The picture might also appear elsewhere, so the sight
            // must lie in a BoosterInGame as well.
            const std::vector<Sight> sights = game.sights();
            const auto picture = std::ranges::find_if(sights, [&](const Sight& sight) {
                return sight.words == Booster::picture(lessons[i].second) && isIn<BoosterInGame>(sight.node);
            });
            ASSERT_NE(picture, sights.end());
            // This gives the straight distance from the button's middle to the arrow's tip: an
            // offset of (24, 32) makes 40 and passes, while a tip right on the middle makes 0 and
            // fails.
            const Point away = tutorials[0]->arrowTip() - picture->node->globalBounds().center();
            const double fromMiddle = std::hypot(away.x, away.y);
            EXPECT_GT(fromMiddle, 30);
            EXPECT_LT(fromMiddle, 50);
        }
    }
}

TEST(Tutorial, ALegendStaysUntilItIsClosedAndIsCountedOutOnce) {
    for (const auto& [code, button] :
         {std::pair{Tutorial::SPARKLING, "Got it!"}, {Tutorial::BOOSTER, "close_button"}}) {
        Driver game(withLevel({.tutorial = code}));
        game.start();
        enterLevel(game);
        // A swap behind the legend must not close it, so the count of open boxes stays at one.
        // Closing has to bring it to exactly zero, which counting out twice would miss.
        makeMove(game, PlainLevel::CORNER_SWAP);
        EXPECT_EQ(Game::openRopeBoxes, 1);
        choose(game, button);
        EXPECT_FALSE(game.sees("Got it!"));
        EXPECT_EQ(Game::openRopeBoxes, 0);
    }
}

} // namespace
} // namespace harvelle
