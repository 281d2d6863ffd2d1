/*
 * Follows a bonus level from the box that offers it to its start, its replay and its retry. The
 * tests prepare saved progress, tap through the map, and then read the store or ask a helper
 * whether the current attempt is the expected bonus level. Starting one is what marks it as done,
 * and from then on it costs apples.
 */
#include "core/screens/game/Attempt.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

bool playsBonusLevel(int number) {
    const Attempt* attempt = findAttempt();
    return attempt && attempt->level()->isBonusLevel() && attempt->level()->levelId == number;
}

TEST(BonusLevel, IsFreeUntilItHasBeenStartedAndTakesNoChosenBoosters) {
    Driver game(progress(16, 3, {{"boosterPregame", {1, 1, 1, 1}}, {"savedApples", 900}}));
    game.start();
    EXPECT_FALSE(game.sees("bonusLevel"));
    skipToWin(17, 1);
    game.wait(BOARD_TIME);
    choose(game, "Continue");
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Bonus Level"));
    choose(game, "close_button");

    // The booster is chosen for level 17 and the board is then closed, so the choice must not
    // carry over and its stock stays at 1.
    tapLevel(game, 17);
    choose(game, "booster_startup_00_big");
    choose(game, "close_button");
    choose(game, "bonusLevel");
    choose(game, "btnContinue");
    EXPECT_TRUE(playsBonusLevel(1));
    EXPECT_EQ(game.stored("savedApples"), 900);
    EXPECT_EQ(game.stored("bonusLevelDone1"), true);
    EXPECT_EQ(game.stored("boosterPregame"), std::vector({1, 1, 1, 1}));
}

TEST(BonusLevel, IsReplayedForItsPriceAndRefusedForLess) {
    // With 850 apples the replay is paid and 0 remain; with 849 it is refused. With 1700 the
    // second tap could pay again, so 850 left proves a single charge.
    for (const auto& [apples, left] : {std::pair{850, 0}, {849, 849}, {1700, 850}}) {
        SCOPED_TRACE(apples);
        Driver game(progress(17, 3, {{"bonusLevelDone1", true}, {"savedApples", apples}}));
        game.start();
        choose(game, "bonusLevel");
        const Point button = game.find("btnContinue")->bounds.center();
        game.tap(button);
        game.tap(button);
        game.wait(BOARD_TIME);

        EXPECT_EQ(playsBonusLevel(1), apples >= 850);
        EXPECT_EQ(game.stored("savedApples"), left);
        EXPECT_FALSE(game.sees("menue_box_06"));
    }
}

TEST(BonusLevel, ADoubleTapLeavesNoSecondBoxOverTheLevel) {
    Driver game(progress(17));
    game.start();
    game.press("bonusLevel");
    choose(game, "bonusLevel");
    choose(game, "btnContinue");
    EXPECT_TRUE(playsBonusLevel(1));
    EXPECT_FALSE(game.sees("menue_box_06"));
}

TEST(BonusLevel, RetryOpensItsOwnStartBox) {
    Driver game(progress(35, 3, {{"bonusLevelDone2", true}}));
    game.start();
    skipToLoss(2, true);
    game.wait(BOARD_TIME);
    choose(game, "Retry");
    EXPECT_TRUE(game.sees("950"));
    // The ordinary level 2 shares the number, so its board must not open instead.
    EXPECT_FALSE(game.sees("Level 2"));
}

TEST(BonusLevel, GivesWayToTheSealAfterItsLevel) {
    // A value of 52 leaves the seal after level 64 shut, so it asks for stars first; 65 means that
    // it is open, and the bonus level gets its turn.
    for (const auto& [lastOpenSeal, shown] : {std::pair{52, "You need more stars!"}, {65, "Bonus Level"}}) {
        Driver game(progress(63, 1, {{"chineseOpenBossSeals", lastOpenSeal}}));
        game.start();
        skipToWin(64, 1);
        game.wait(BOARD_TIME);
        choose(game, "Continue");
        game.wait(BOARD_TIME);
        EXPECT_TRUE(game.sees(shown)) << shown;
    }
}

} // namespace
} // namespace harvelle
