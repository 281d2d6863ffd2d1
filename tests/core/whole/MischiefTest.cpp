// What the monkey has found, each as the few touches that lead to it.

#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameConfirmationBox.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/pregame/PreGameBoosterDesc.h"
#include "core/ui/shop/BuyPreGameBoosterPopUp.h"
#include "core/ui/wheel/WheelOfFortune.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"
#include "playtest/Wayfinding.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

// Each opener is tried in a fresh game. PLAY is chosen right after the press, with no wait written
// between them, so the level starts over a pop-up that has not settled.
TEST(Mischief, APopUpThatIsStillDroppingLeavesWhenTheLevelStarts) {
    for (const char* opener : {"button_wheel", "button_help", "booster_startup_00_big"}) {
        Driver game(progress(3));
        game.start();
        tapLevel(game, 3);
        game.press(opener);
        chooseText(game, "PLAY");

        ASSERT_EQ(game.screen(), SCREEN_INGAME);
        EXPECT_FALSE(isShown<WheelOfFortune>() || isShown<PreGameBoosterDesc>() ||
                     isShown<BuyPreGameBoosterPopUp>())
            << opener;
    }
}

TEST(Mischief, ASpinThatALevelCutsShortIsStillPaid) {
    Driver game(progress(3));
    game.start();
    choose(game, "button_wheel");
    mustTap(game, partOf<WheelOfFortune>(labelled("FREE")), "the spin");
    // The prize is stored as due once the spin has begun, so it can still be paid after the level
    // has removed the wheel.
    ASSERT_TRUE(SharedUtil::loadWheelPrizeDue());
    game.level(3);
    game.wait(BOARD_TIME);

    EXPECT_FALSE(isShown<WheelOfFortune>());
    EXPECT_FALSE(SharedUtil::loadWheelPrizeDue());
    returnToMap(game);
    EXPECT_FALSE(game.sees(Language::getString("FREE")));
}

/// Loses the level while a finger is down on a button, and then lifts the finger.
void loseWhileHolding(Driver& game, std::string_view words) {
    // Taken before the loss, so the finger lifts at the spot where it went down even if the button
    // has moved or gone by then.
    const Point place = game.find(words)->bounds.center();
    game.touch(platform::TouchPhase::began, place);
    // With the counter at zero, playOn() ends the attempt as lost while the finger is still down.
    GameUI::getInstance().setMovesCounter(0);
    currentAttempt().playOn();
    game.wait(2s);
    game.touch(platform::TouchPhase::ended, place);
    game.wait(BOARD_TIME);
}

TEST(Mischief, AFingerHeldOnTheLeaveButtonCannotGiveUpALostLevel) {
    // The apples pay for the continue that is chosen further down by its price.
    Driver game(progress(3, 3, {{"savedApples", 1500}}));
    game.start();
    game.level(3);
    game.wait(4s);
    choose(game, "btnPause");
    loseWhileHolding(game, "btnClose");
    EXPECT_FALSE(isShown<GameConfirmationBox>());
    // The loss itself has cost its one life; lifting the finger must not take another.
    EXPECT_EQ(SharedUtil::loadLives(), 4);

    choose(game, "1500");
    choose(game, "btnClose");
    EXPECT_TRUE(isShown<GameConfirmationBox>()) << "the menu works again after a continue";
}

TEST(Mischief, AFingerHeldOnTheQuitBoxCannotCostASecondLife) {
    Driver game(progress(3));
    game.start();
    game.level(3);
    game.wait(4s);
    choose(game, "btnPause");
    choose(game, "btnClose");
    // Here the finger rests on the button that confirms giving up, so lifting it could charge a
    // life on top of the one for the loss.
    loseWhileHolding(game, Language::getString("QUIT_OK"));
    EXPECT_EQ(SharedUtil::loadLives(), 4);
    EXPECT_EQ(game.screen(), SCREEN_INGAME);
}

} // namespace
} // namespace harvelle
