// What the monkey has found, each as the few touches that lead to it.

#include "core/ui/PreGameBoosterDesc.h"
#include "core/ui/WheelOfFortune.h"
#include "core/ui/shop/BuyPreGameBoosterPopUp.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "playtest/MapPlay.h"
#include "playtest/Wayfinding.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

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
    ASSERT_TRUE(SharedUtil::loadWheelPrizeDue());
    game.level(3);
    game.wait(BOARD_TIME);

    EXPECT_FALSE(isShown<WheelOfFortune>());
    EXPECT_FALSE(SharedUtil::loadWheelPrizeDue());
    returnToMap(game);
    EXPECT_FALSE(game.sees(Language::getString("FREE")));
}

} // namespace
} // namespace harvelle
