#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/BossPanel.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Util.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

const PlainLevel BOSS{.goal = Level::BOSS, .amount = 150};
constexpr std::string_view CHOICE = "Would you like bonus points?";

TEST(Boss, EachDifficultyHasItsPriceAndItsDamage) {
    for (const auto& [button, price, damage] :
         {std::tuple{"Free", 0, 1}, {"1500", 1500, 2}, {"3000", 3000, 3}}) {
        SCOPED_TRACE(button);
        Driver game(withLevel(BOSS, {{"savedApples", 3000}}));
        game.start();
        enterLevel(game);
        game.press(button);
        choose(game, button);
        EXPECT_EQ(game.stored("savedApples"), 3000 - price);

        makeMove(game, PlainLevel::CENTRE_SWAP);
        game.wait(1s);
        EXPECT_TRUE(game.sees(std::to_string(BOSS.amount - 3 * damage)));
    }
}

TEST(Boss, TheChoiceRefusesWhatCannotBePaidAndGoesWithItsLevel) {
    Driver game(withLevel(BOSS, {{"savedApples", 1499}}));
    game.start();
    enterLevel(game);
    choose(game, "1500");
    EXPECT_TRUE(game.sees(CHOICE));

    // The board covers the upper part of the menu's buttons.
    for (const char* button : {"btnPause", "btnClose"}) {
        game.tap(game.find(button)->bounds.at({0.5, 0.85}));
        game.wait(BOARD_TIME);
    }
    choose(game, "OK");
    ASSERT_EQ(game.screen(), SCREEN_WELCOME);
    EXPECT_FALSE(game.sees(CHOICE));
    EXPECT_EQ(game.stored("savedApples"), 1499);
}

TEST(Boss, HitsLandOneAfterAnotherButAllBeforeTheLevelIsLost) {
    for (const auto& [health, won] : {std::pair{20, true}, {21, false}}) {
        for (const auto lose : {&LevelEnd::levelLost, &LevelEnd::loseWithoutMoves}) {
            Driver game(withLevel({.goal = Level::BOSS, .amount = health, .moves = 1}));
            game.start();
            enterLevel(game);
            chooseHardBoss(game);
            GameUI& ui = GameUI::getInstance();
            for (int hit = 0; hit < 20; ++hit)
                ui.checkForGoal(*currentAttempt().board().itemAt(Constants::FIRST_VISIBLE_ROW, 0));
            game.wait(0.975s);
            EXPECT_EQ(ui.goalAmountLeft(), health - 10);

            (currentAttempt().levelEnd.*lose)();
            settle(game);
            game.wait(1s);
            EXPECT_EQ(ui.goalAmountLeft(), health - 20);
            EXPECT_EQ(game.sees("Hooray,\nYou Won!"), won);
        }
    }
}

TEST(Boss, ComplainsOnceAHitBelowEachQuarterAndDiesOnce) {
    Driver game(progress(1));
    game.start();
    auto& boss = Util::stage().add<BossPanel>(100);
    const auto heard = [&](std::string_view prefix) {
        return std::ranges::count_if(game.audio.played,
                                     [&](const auto& id) { return id.starts_with(prefix); });
    };
    for (const auto& [damage, complaints] : {std::pair{25, 0}, {30, 1}, {1, 2}, {1, 2}, {90, 3}, {1, 3}}) {
        boss.damage(damage);
        game.step();
        EXPECT_EQ(heard("boss_angry_"), complaints);
    }
    EXPECT_EQ(boss.getHp(), 0);
    EXPECT_EQ(heard("boss_dead"), 1);
}

} // namespace
} // namespace harvelle
