#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

constexpr Cell BELOW_THE_MATCH{5, 3};

struct GoalCase {
    const char* name;
    PlainLevel level;
    int sickleHits = 0; ///< on the piece below the match, before the move
    Swap winningSwap = PlainLevel::CENTRE_SWAP;
};

const GoalCase GOALS[] = {
    {"Score", {.goal = Level::SCORE, .amount = 150}},
    {"Eggs", {.goal = Level::PRALINE, .amount = 1, .matched = ITEM_EGG_2}},
    {"Brambles", {.goal = Level::LICORICE, .pieces = {{BELOW_THE_MATCH, ITEM_LICORICE_MONSTER}}}},
    {"Animals",
     {.goal = Level::FRUIT,
      .amount = 1,
      .pieces = {{{7, 3}, ITEM_FRUIT}, {{8, 2}, ITEM_WATER}, {{8, 3}, ITEM_WATER}, {{7, 4}, ITEM_WATER}}},
     0,
     {{7, 4}, {8, 4}}},
    {"Boss", {.goal = Level::BOSS, .amount = 3}},
    {"Mud", {.goal = Level::SLIME, .tiles = {{{4, 3}, TILE_SEMI_DIRTY}}}},
    {"Flowers", {.goal = Level::FLOWER, .pieces = {{BELOW_THE_MATCH, ITEM_FLOWER}}}, 2},
    {"Plants", {.goal = Level::COOKIE, .pieces = {{BELOW_THE_MATCH, ITEM_PLANT_WITHERED}}}, 1},
};

void PrintTo(const GoalCase& goal, std::ostream* out) {
    *out << goal.name;
}

class Goal : public testing::TestWithParam<GoalCase> {
protected:
    Driver& enterWithOneMove(PlainLevel level) {
        level.moves = 1;
        Driver& game = game_.emplace(withLevel(level, {{"boosterPlusOne", {-1, 2, 0, 0, 0, 0, 0}}}));
        game.start();
        enterLevel(game);
        if (level.goal == Level::BOSS)
            chooseHardBoss(game);
        return game;
    }

private:
    std::optional<Driver> game_;
};

TEST_P(Goal, IsWonWithTheLastMove) {
    Driver& game = enterWithOneMove(GetParam().level);
    for (int hit = 0; hit < GetParam().sickleHits; ++hit) {
        choose(game, "booster_big_01");
        game.tap(centreOf(BELOW_THE_MATCH));
        game.wait(3s);
        EXPECT_EQ(GameUI::getInstance().goalAmountLeft(), 1);
    }
    makeMove(game, GetParam().winningSwap);
    EXPECT_TRUE(game.sees("Hooray,\nYou Won!"));
    EXPECT_EQ(game.stored("levelsCompleted"), 2);
    EXPECT_EQ(game.stored("savedLives"), 5);
}

TEST_P(Goal, IsLostWhenTheLastMoveFallsShort) {
    PlainLevel level = GetParam().level;
    level.amount *= 100;
    Driver& game = enterWithOneMove(level);
    makeMove(game, PlainLevel::CORNER_SWAP);
    EXPECT_TRUE(game.sees("No more moves left!"));
    EXPECT_EQ(game.stored("levelsCompleted"), 1);
    EXPECT_EQ(game.stored("savedLives"), 4);
}

INSTANTIATE_TEST_SUITE_P(, Goal, testing::ValuesIn(GOALS), [](const auto& info) { return info.param.name; });

TEST(GoalPanel, CountsOnlyHatchedEggs) {
    Driver game(withLevel({.goal = Level::PRALINE, .amount = 4, .matched = ITEM_EGG}));
    game.start();
    enterLevel(game);
    makeMove(game, PlainLevel::CENTRE_SWAP);
    EXPECT_EQ(GameUI::getInstance().goalAmountLeft(), 4);
}

TEST(ScorePanel, LightsAStarAtItsThresholdAndFillsItsBarATenthBeyondTheLast) {
    Driver game(withLevel({.stars = {200, 700, 1000}}));
    game.start();
    enterLevel(game);
    GameUI& ui = GameUI::getInstance();
    ui.addScoreValue(699);
    EXPECT_TRUE(game.sees("star_ingame_1"));
    EXPECT_FALSE(game.sees("star_ingame_2"));
    ui.addScoreValue(1);
    EXPECT_TRUE(game.sees("star_ingame_2"));
    EXPECT_FALSE(game.sees("star_ingame_3"));
    EXPECT_NEAR(game.find("score_bar")->bounds.right(), game.find("marker_1")->bounds.center().x, 0.01);

    const double widthAt700 = game.find("score_bar")->bounds.width;
    ui.addScoreValue(5000);
    EXPECT_NEAR(game.find("score_bar")->bounds.width, widthAt700 * 1100 / 700, 0.01);
}

TEST(ScorePanel, KeepsItsStarsApartHoweverCloseTheirScores) {
    for (const std::array<int, 3> stars :
         {std::array{4100, 6600, 8400}, {1000, 1000, 1000}, {10, 11, 1000}}) {
        Driver game(withLevel({.stars = stars}));
        game.start();
        enterLevel(game);
        std::vector<display::Rect> shown;
        for (const Sight& sight : game.sights()) {
            // A star that merely touches the next one looks joined to it.
            if (sight.words == "star_ingame_gray")
                shown.push_back(
                    {sight.bounds.x - 1, sight.bounds.y, sight.bounds.width + 2, sight.bounds.height});
        }
        ASSERT_EQ(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].overlaps(shown[j])) << stars[0] << ", " << stars[1] << ", " << stars[2];
        }
    }
}

TEST(LevelClock, WaitsForTheFirstSwapAndAllowsOneLastMove) {
    Driver game(withLevel({.seconds = 65}));
    game.start();
    enterLevel(game);
    EXPECT_TRUE(game.sees("01:05"));
    makeMove(game, PlainLevel::CORNER_SWAP);
    game.waitFor("00:59");
    game.wait(58.5s);
    EXPECT_TRUE(game.sees("00:01"));
    game.wait(10s);
    EXPECT_TRUE(game.sees("Last move!"));
    EXPECT_FALSE(levelIsOver());

    makeMove(game, PlainLevel::CENTRE_SWAP);
    EXPECT_TRUE(game.sees("No more time left!"));
    EXPECT_FALSE(game.sees("plus_5_lives"));
}

TEST(LevelClock, TurnsEveryFiveSecondsIntoAStarAndThenStaysStopped) {
    Driver game(withLevel({.seconds = 24}));
    game.start();
    enterLevel(game);
    GameUI& ui = GameUI::getInstance();
    EXPECT_EQ(ui.getCalculatedShootingStars(), 4);
    ui.timePanelStart();
    game.wait(2s);
    EXPECT_TRUE(game.sees("00:24"));
}

} // namespace
} // namespace harvelle
