#include "core/ui/ingame/GameUI.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

TEST(Menu, LeavingALevelAsksFirstAndCostsALifeIfThereIsOne) {
    for (const auto& [lives, left] : {std::pair{5, 4}, {0, 0}}) {
        Driver game(withLevel({}, {{"savedLives", lives}}));
        game.start();
        enterLevel(game);
        choose(game, "btnPause");
        choose(game, "btnClose");
        choose(game, "close_button");
        EXPECT_FALSE(game.sees("Leave this level?"));
        EXPECT_EQ(game.stored("savedLives"), lives);

        choose(game, "btnPause");
        choose(game, "btnClose");
        choose(game, "OK");
        EXPECT_EQ(game.screen(), SCREEN_WELCOME);
        EXPECT_EQ(game.stored("savedLives"), left);
    }
}

TEST(Menu, TheHelpBoxShieldsTheBoardAndClosingItStartsTheClock) {
    Driver game(withLevel({.seconds = 30}));
    game.start();
    enterLevel(game);
    choose(game, "btnPause");
    choose(game, "btnHelp");
    makeMove(game, PlainLevel::CORNER_SWAP);
    EXPECT_EQ(GameUI::getInstance().getScore(), 0);
    EXPECT_TRUE(game.sees("00:30"));

    choose(game, "Got it!");
    game.waitFor("00:29");
    makeMove(game, PlainLevel::CORNER_SWAP);
    EXPECT_GT(GameUI::getInstance().getScore(), 0);
}

TEST(Menu, TheSoundButtonSwitchesEffectsAndMusicTogether) {
    Driver game(withLevel({}, {{"soundOnOff", true}, {"musicOnOff", false}}));
    game.start();
    enterLevel(game);
    choose(game, "btnPause");
    for (const auto& [button, on] : {std::pair{"btnSound", false}, {"btnSoundOff", true}}) {
        choose(game, button);
        EXPECT_EQ(game.stored("soundOnOff"), on);
        EXPECT_EQ(game.stored("musicOnOff"), on);
        EXPECT_EQ(game.audio.audible().empty(), !on);
    }
}

} // namespace
} // namespace harvelle
