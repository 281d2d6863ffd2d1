#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/shop/BuyBoosterPopUp.h"
#include "core/ui/shop/PurchaseInfo.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

using namespace playtest;

const std::vector ONE_OF_EACH{-1, 1, 1, 1, 1, 1, 0};
const PlainLevel WITH_A_FLOWER{.pieces = {{{8, 8}, ITEM_FLOWER}}};

TEST(BoosterColumn, EachButtonUsesUpItsOwnBoosterAndNoMove) {
    for (const BoosterType type :
         {BOOSTER_SICKLE, BOOSTER_TRACTOR, BOOSTER_TORNADO, BOOSTER_WATERING_CAN, BOOSTER_GIFT}) {
        SCOPED_TRACE(type);
        Driver game(withLevel(WITH_A_FLOWER, {{"boosterPlusOne", ONE_OF_EACH}}));
        game.start();
        enterLevel(game);
        choose(game, Booster::picture(type));
        if (type == BOOSTER_SICKLE || type == BOOSTER_TRACTOR)
            game.tap(centreOf({6, 0}));
        settle(game);

        std::vector left = ONE_OF_EACH;
        left[type] = 0;
        EXPECT_EQ(game.stored("boosterPlusOne"), left);
        EXPECT_EQ(GameUI::getInstance().getTurnsLeft(), WITH_A_FLOWER.moves);
        EXPECT_TRUE(game.sees("booster_button_small"));
    }
}

TEST(BoosterColumn, ASecondTapPutsTheBoosterBackHoweverSoonItComes) {
    Driver game(withLevel({}, {{"boosterPlusOne", ONE_OF_EACH}}));
    game.start();
    enterLevel(game);
    const Rect atRest = game.find("booster_big_01")->bounds;
    for (const Seconds between : {0.05s, 1.0s}) {
        game.press("booster_big_01");
        game.wait(between);
        EXPECT_FALSE(currentAttempt().waitsForPlayer());
        choose(game, "booster_big_01");
        EXPECT_TRUE(currentAttempt().waitsForPlayer());
        EXPECT_EQ(game.find("booster_big_01")->bounds, atRest);
    }
    EXPECT_EQ(game.stored("boosterPlusOne"), ONE_OF_EACH);
}

TEST(BoosterColumn, ABoosterThatTheBoardRefusesGoesBackUnused) {
    Driver game(withLevel({}, {{"boosterPlusOne", ONE_OF_EACH}}));
    game.start();
    enterLevel(game);
    const Rect atRest = game.find("booster_big_03")->bounds;
    swipe(game, PlainLevel::CENTRE_SWAP);
    choose(game, "booster_big_03");
    settle(game);
    EXPECT_EQ(game.find("booster_big_03")->bounds, atRest) << "while pieces move";

    choose(game, "booster_big_01");
    choose(game, "booster_big_03");
    game.wait(3s);
    EXPECT_EQ(game.find("booster_big_03")->bounds, atRest) << "while the sickle waits";
    EXPECT_EQ(game.stored("boosterPlusOne"), ONE_OF_EACH);
}

TEST(BoosterColumn, TheWateringCanIsOffWithoutFlowers) {
    Driver game(withLevel({}, {{"boosterPlusOne", ONE_OF_EACH}}));
    game.start();
    enterLevel(game);
    choose(game, "booster_big_04");
    settle(game);
    EXPECT_EQ(game.stored("boosterPlusOne"), ONE_OF_EACH);
}

TEST(BoosterColumn, TheWateringCanIsBackAfterAContinueUntilABoosterIsUsed) {
    Driver game(withLevel({.moves = 1}, {{"boosterPlusOne", ONE_OF_EACH}, {"savedApples", 1500}}));
    game.start();
    enterLevel(game);
    const auto canIsOn = [] {
        return GameUI::getInstance().getBoosterView(BOOSTER_WATERING_CAN)->touchable();
    };
    makeMove(game, PlainLevel::CENTRE_SWAP);
    EXPECT_FALSE(canIsOn());
    choose(game, "btnBlue");
    EXPECT_TRUE(canIsOn());
    choose(game, "booster_big_05");
    settle(game);
    EXPECT_FALSE(canIsOn());
}

TEST(BoosterColumn, AnEmptyButtonSellsAPackAndShowsIt) {
    Driver game(withLevel({}, {{"savedApples", 9000}}));
    game.start();
    enterLevel(game);
    choose(game, "booster_big_02");
    EXPECT_TRUE(currentAttempt().waitsForPlayer());
    choose(game, "Buy");
    EXPECT_EQ(game.stored("boosterPlusOne")[BOOSTER_TRACTOR], 3);
    EXPECT_TRUE(game.sees("3"));
}

TEST(BoosterColumn, TheToastOfAPurchaseLeavesThePackTextReadableWhileItGoes) {
    Driver game(withLevel({}, {{"savedApples", 9000}}));
    game.start();
    enterLevel(game);
    choose(game, "booster_big_02");
    game.press("Buy");
    bool toastSeen = false;
    for (Seconds waited = 0s; waited < 1.5s; waited += 0.05s) {
        game.wait(0.05s);
        const std::vector<Sight> sights = game.sights();
        toastSeen = toastSeen ||
                    std::ranges::any_of(sights, [](const Sight& s) { return isIn<PurchaseInfo>(s.node); });
        EXPECT_FALSE(anyTextCovers(
            sights, [](const Node* node) { return isIn<PurchaseInfo>(node); },
            [](const Node* node) { return isIn<BuyBoosterPopUp>(node); }))
            << "after " << waited.count() << " s";
    }
    EXPECT_TRUE(toastSeen);
}

} // namespace
} // namespace harvelle
