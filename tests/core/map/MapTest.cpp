/*
 * Moves the map by drags, flicks, tilt and saved progress, and checks where it comes to rest and
 * which buttons it shows. Positions are read from the map and its level buttons once the game has
 * started. Later tests turn to damaged files, the news of an unlocked booster and the dialog for
 * leaving.
 */
#include "core/screens/mapscreen/LevelButton.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "playtest/MapPlay.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

MapContainer& map() {
    return MapContainer::getInstance();
}

double stageY(int level) {
    // The empty point is the button's own origin, so this tells where the button stands on the
    // stage, not on the map.
    return map().getLevel(level).localToGlobal({}).y;
}

TEST(Map, OpensAtTheLastCompletedLevelAndShowsOneMore) {
    Driver game(progress(20));
    game.start();
    game.wait(1s);

    EXPECT_NEAR(stageY(20), 400, 0.01);
    EXPECT_TRUE(game.sees("20"));
    EXPECT_TRUE(game.sees("21"));
    EXPECT_FALSE(game.sees("22"));
    EXPECT_TRUE(game.sees("bonusLevel"));

    SharedUtil::saveLevelsDone(21);
    game.wait(2.1s);
    EXPECT_NEAR(stageY(21), 400, 0.01);
}

TEST(Map, CoastsWithTheLastStepOfADragAndStopsAtItsEnds) {
    Driver game(progress(60));
    game.start();
    const Point grip{5, 400};
    game.touch(TouchPhase::began, grip);
    game.touch(TouchPhase::moved, grip - Point{0, 100});
    game.touch(TouchPhase::moved, grip - Point{0, 130});
    game.touch(TouchPhase::ended, grip - Point{0, 130});
    const double released = map().y();
    game.wait(2s);
    // The last step was 30 of the 130 units dragged, and it alone sets the coasting: 30 becomes
    // 384, a factor of 12.8.
    EXPECT_NEAR(released - map().y(), 384, 0.01);

    for (const auto& [flick, end] : {std::pair{-300.0, 800.0}, {300.0, 8192.0}}) {
        for (int i = 0; i < 10; ++i) {
            game.drag(grip, grip + Point{0, flick});
            game.wait(2s);
        }
        EXPECT_EQ(map().y(), end);
    }
}

TEST(Map, ShowsAButtonFromTheTopOfTheStageToFiftyBelowItsBottom) {
    Driver game(progress(60));
    game.start();
    const Point grip{5, 400};
    const double start = stageY(60);
    game.touch(TouchPhase::began, grip);
    for (const auto& [y, shown] : {std::pair{-2.0, false}, {2.0, true}, {848.0, true}, {852.0, false}}) {
        // The offset counts from the grip, not from the step before: with the button at 400, a
        // target of 2 moves the finger by -398.
        game.touch(TouchPhase::moved, grip + Point{0, y - start});
        EXPECT_EQ(map().getLevel(60).visible(), shown) << y;
    }
}

TEST(Map, ADragThatBeginsOnAButtonOpensNoLevel) {
    Driver game(progress(20));
    game.start();
    const Point button = map().getLevel(20).localToGlobal({});
    game.drag(button, button + Point{0, 150}, 0.5s);
    EXPECT_EQ(game.screen(), SCREEN_WELCOME);
    // From 400 a drag of 150 aims at 550, so a value above 500 shows that the map followed the
    // finger.
    EXPECT_GT(stageY(20), 500);
}

TEST(Map, SwaysBehindALevelWithoutItsButtonsAndComesBackStraight) {
    Driver game(progress(20));
    game.system.tilt = platform::Acceleration{0.6, -0.4};
    game.start();
    const Point before = map().position();

    game.level(21);
    game.wait(2s);
    // A tilt of 0.6 and -0.4 shifts the map by 30 and 20, which is fifty units for each unit of
    // tilt, with y reversed.
    EXPECT_NEAR(map().x(), 30, 0.01);
    EXPECT_NEAR(map().y(), before.y + 20, 0.01);
    SharedUtil::saveLevelsDone(21);
    game.wait(2.1s);
    EXPECT_FALSE(game.sees("farm_map_lvl"));

    skipToWin(21, 1);
    game.wait(1s);
    EXPECT_EQ(map().x(), 0);
    EXPECT_NEAR(stageY(21), 400, 0.01);
    EXPECT_TRUE(game.sees("farm_map_lvl"));
}

TEST(Map, WorksAroundABrokenLevelFileAndBrokenStars) {
    Options options = progress(12, 3, {{"levelsStars", {0, 5, -1, "x", 2}}});
    options.files["media/levels/level13.xml"] = "<level";
    Driver game(options);
    game.start();
    game.wait(1s);

    // The entries 5, -1 and "x" become 0, and the 2 for level 4 survives. The list is filled up to
    // 121 entries, index 0 and 120 levels.
    std::vector<int> repaired(121);
    repaired[4] = 2;
    EXPECT_EQ(game.stored("levelsStars"), repaired);
    EXPECT_FALSE(game.sees("bossSeal"));
    choose(game, "13");
    EXPECT_FALSE(game.sees("menue_field_01"));
    choose(game, "12");
    EXPECT_TRUE(game.sees("Level 12"));
}

TEST(Map, UnlocksABoosterOnceAndKeepsTheNewsFromBehindALevel) {
    Driver game(progress(14, 3, {{"boosterPlusOne", std::vector(7, -1)}}));
    game.start();
    const std::string news = Language::getString("TRACTOR_DISC");
    EXPECT_FALSE(game.sees("popup_booster"));

    skipToWin(15, 3);
    // The win unlocks the booster at once with a stock of 2, but its news has to wait until the
    // player is back on the map.
    EXPECT_EQ(SharedUtil::fetchBooster(BOOSTER_TRACTOR).inventory(), 2);
    EXPECT_TRUE(SharedUtil::fetchBooster(BOOSTER_SICKLE).isLocked());
    game.level(16);
    game.wait(1s);
    EXPECT_FALSE(game.sees(news));

    skipToLoss(16);
    game.wait(BOARD_TIME);
    choose(game, "close_button");
    EXPECT_TRUE(game.sees(news));
    choose(game, "close_button");
    EXPECT_FALSE(game.sees(news));
}

TEST(Map, TheBackKeyAsksOnceBeforeLeaving) {
    Driver game(progress(3));
    game.start();
    for (const char* refusal : {"No", "close_button"}) {
        // The key is pressed twice in a row, yet a single refusal has to clear the screen.
        game.back();
        game.back();
        game.wait(BOARD_TIME);
        choose(game, refusal);
        EXPECT_FALSE(game.sees("Yes"));
        EXPECT_FALSE(game.system.exited);
    }
    game.back();
    game.wait(BOARD_TIME);
    game.press("Yes");
    EXPECT_TRUE(game.system.exited);
}

} // namespace
} // namespace harvelle
