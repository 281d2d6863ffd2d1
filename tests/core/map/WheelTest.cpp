/*
 * Plays the lottery wheel through a scripted game and compares what lands in the store with what a
 * player sees on the screen. One helper takes a snapshot of all that can be won, the other works
 * out from the geometry which segment the pointer's tip lies in. A test takes the snapshot before
 * a spin, applies price and prize to it by hand and expects the store to match. The rest covers
 * the free spin, taps during a spin and a game killed in the middle of one.
 */
#include "core/util/SharedUtil.h"
#include "playtest/MapPlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace harvelle {
namespace {

using namespace playtest;

// Stored as the day of the last free spin, it makes the next spin cost apples; a different day
// makes it free.
constexpr int TODAY = 5;
constexpr Seconds SPIN_AND_SHOW = 6.2s;

/// All that the wheel can give, by the picture that stands for it.
using Wealth = std::map<std::string, int>;

// Reads through SharedUtil, so a game has to be running. Comparing whole snapshots also catches a
// prize that goes to the wrong stock.
Wealth wealth() {
    Wealth all{{"appleIcon", SharedUtil::loadApples()}, {"heart_big", SharedUtil::loadLifesMax()}};
    for (int type = BOOSTER_SICKLE; type <= BOOSTER_GIFT; ++type)
        all[Booster::picture(BoosterType(type))] = SharedUtil::fetchBooster(BoosterType(type)).inventory();
    return all;
}

/// What a player reads in the segment that the pointer's tip lies in: its picture and its amount.
std::pair<std::string, int> underThePointer(const Driver& game) {
    const Sight disc = *game.find("loterywheel");
    const Point hub = disc.bounds.center();
    const auto angleOf = [hub](Point point) { return std::atan2(point.y - hub.y, point.x - hub.x); };
    // The tip is given in the pointer picture's own coordinates and has to be turned into global
    // ones before its angle around the hub can be compared with the others.
    const double tip = angleOf(game.find("point")->node->localToGlobal({178, 8}));

    // A segment without a number gives one piece, so the amount stays 1 unless a text is found.
    std::pair<std::string, int> prize{"", 1};
    double nearest = std::numbers::pi;
    const auto offPointer = [&](const Sight& sight) {
        return std::abs(angleOf(sight.bounds.center()) - tip);
    };
    for (const Sight& sight : game.sights()) {
        // Pictures and amounts are siblings of the disc. The disc itself is left out because its
        // centre is the hub, where an angle means nothing.
        if (sight.node->parent() != disc.node->parent() || sight.node == disc.node)
            continue;
        // Eight segments are pi/4 wide each, so a text less than pi/8 from the tip belongs to the
        // tip's segment.
        if (sight.isText && offPointer(sight) < std::numbers::pi / 8)
            prize.second = std::stoi(sight.words);
        if (!sight.isText && offPointer(sight) < nearest) {
            nearest = offPointer(sight);
            prize.first = sight.words;
        }
    }
    return prize;
}

TEST(Wheel, GivesWhatIsUnderItsPointerOnAllEightSegments) {
    Driver game(progress(3, 3, {{"savedApples", 1'000'000}, {"dialyGameTime", TODAY}}));
    game.start();
    choose(game, "button_wheel");

    std::set<std::pair<std::string, int>> won;
    // A hundred spins cost at most 160,000 of the million apples, so the loop cannot run out of
    // money before it has seen all eight prizes.
    for (int spin = 0; spin < 100 && won.size() < 8; ++spin) {
        Wealth expected = wealth();
        // The price is gone at once, while the prize must still be missing 2.8 seconds into the
        // spin.
        expected["appleIcon"] -= 1600;
        game.press("1600");
        game.wait(2.8s);
        ASSERT_EQ(wealth(), expected) << "the prize must not show before the wheel stops";
        game.wait(SPIN_AND_SHOW - 2.8s);

        const auto prize = underThePointer(game);
        // Throws if the picture is none that the snapshot knows, which fails the test.
        expected.at(prize.first) += prize.second;
        ASSERT_EQ(wealth(), expected);
        won.insert(prize);
    }
    EXPECT_EQ(won.size(), 8U);
}

TEST(Wheel, IsFreeOnEveryOtherDayOfTheMonthAndElseNeedsThePrice) {
    struct Case {
        int lastFreeDay, apples;
        bool spins;
        int applesLeft;
    };
    // A free spin leaves the 7 apples alone, 1600 apples pay for exactly one spin, and with 1599
    // the wheel does not open.
    for (const Case& c : {Case{TODAY - 1, 7, true, 7}, {TODAY, 1600, true, 0}, {TODAY, 1599, false, 1599}}) {
        SCOPED_TRACE(c.apples);
        Driver game(progress(3, 3, {{"savedApples", c.apples}, {"dialyGameTime", c.lastFreeDay}}));
        game.start();
        choose(game, "button_wheel");
        EXPECT_EQ(game.sees("button_free_bg"), c.lastFreeDay != TODAY);

        choose(game, "btnGreenLong");
        EXPECT_EQ(game.sees("loterywheel"), c.spins);
        EXPECT_EQ(game.stored("savedApples"), c.applesLeft);
        game.wait(SPIN_AND_SHOW);
        EXPECT_FALSE(game.sees("Free"));
    }
}

TEST(Wheel, CannotBeSpunAgainClosedOrDoubledDuringASpin) {
    Driver game(progress(3, 3, {{"savedApples", 5000}}));
    game.start();
    game.press("button_wheel");
    choose(game, "button_wheel");
    game.press("btnGreenLong");
    game.press("btnGreenLong");
    choose(game, "close_button");
    EXPECT_TRUE(game.sees("loterywheel"));
    // The spin was free, so a second one, had the repeated press started it, would have left 3400.
    EXPECT_EQ(game.stored("savedApples"), 5000);

    game.wait(SPIN_AND_SHOW);
    choose(game, "close_button");
    EXPECT_FALSE(game.sees("loterywheel"));
}

TEST(Wheel, ASpinCutShortCountsExactlyOnce) {
    const auto wealthAfter = [](int lastFreeDay, Seconds untilTheCrash) {
        Driver game(progress(3, 3, {{"savedApples", 1600}, {"dialyGameTime", lastFreeDay}}));
        game.start();
        choose(game, "button_wheel");
        game.press("btnGreenLong");
        game.wait(untilTheCrash);
        // Two restarts, because a prize that is paid out again at each start would show only after
        // the second.
        for (int run = 0; run < 2; ++run) {
            game.kill();
            game.start();
            game.wait(1s);
        }
        EXPECT_FALSE(game.sees("button_free_bg"));
        return wealth();
    };
    for (const int lastFreeDay : {TODAY - 1, TODAY}) {
        // The comparison relies on new games with the same store drawing the same prize. This one
        // is killed too, but after the prize has been shown.
        const Wealth undisturbed = wealthAfter(lastFreeDay, SPIN_AND_SHOW);
        EXPECT_EQ(wealthAfter(lastFreeDay, 1s), undisturbed);
        EXPECT_EQ(wealthAfter(lastFreeDay, 4s), undisturbed);
    }
}

} // namespace
} // namespace harvelle
