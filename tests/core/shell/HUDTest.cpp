/*
 * Checks the top bar and what is reached from it: the counters, the lives that come back with
 * time, the credits, the community button and the splash after a lost graphics context. The tests
 * of the lives share a fixture that starts the game, take lives through the HUD and read them back
 * from the store. Hours pass on the driver's clock, so each expected countdown can be worked out
 * from the waits before it.
 */
#include "core/ui/HUD.h"
#include "Game.h"
#include "platform/desktop/GlRenderer.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;

struct Lives : testing::Test {
    // Members are initialised before the body runs, so the game exists here although it is
    // declared below.
    Lives() { game.start(); }
    // Goes through the one HUD instance, so the game must have been started.
    static void lose(int lives) { HUD::getHUDInstance().subLives(lives); }
    int lives() { return game.stored("savedLives"); }
    Driver game{progress(1)};
};

TEST(TopBar, ItsCountersStayReadableUnderTheRopesOfABoxAboveIt) {
    Options options = progress(5, 2, {{"savedApples", 11900}});
    options.device.drawn = true;
    options.device.screen = platform::desktop::ScreenSize::parse("1024x768");
    Driver game(options);
    game.start();
    game.wait(2s);
    const display::Rect counter = game.find("11900")->bounds;
    // The bounds are in stage units, but the frame that is read back is measured in pixels.
    const display::Rect onScreen = stageToScreen().apply(counter);
    const auto counterPixels = [&] {
        game.application().draw();
        const platform::Bitmap frame = game.glRenderer().readBack();
        std::vector<std::uint8_t> pixels;
        // Copies just the counter's part of each row, at four bytes a pixel. The rectangle stays
        // the same, so two results can be compared byte by byte.
        for (int y = static_cast<int>(onScreen.y); y < static_cast<int>(onScreen.bottom()); ++y) {
            const std::uint8_t* row = frame.at(static_cast<int>(onScreen.x), y);
            pixels.insert(pixels.end(), row, row + 4 * static_cast<int>(onScreen.width));
        }
        return pixels;
    };
    // The first frame of a fresh context may come out a shade apart in a few tiles, depending on how the
    // software renderer's threads happen to finish; the picture to compare with is the one that stays.
    std::vector<std::uint8_t> alone = counterPixels();
    // Each pass draws a new frame and compares it with the one before. The fifth mismatch in a row
    // fails the test.
    for (int frames = 1; alone != counterPixels(); ++frames) {
        ASSERT_LT(frames, 5) << "the counter looks different in every frame";
        alone = counterPixels();
    }

    // The exit dialog lies above the HUD, and its left rope hangs across the last digit of the apples.
    game.back();
    game.wait(1.5s);
    const std::vector<Sight> sights = game.sights();
    // Without a rope across the counter the comparison below would prove nothing. Ropes that
    // belong to the HUD itself do not count.
    ASSERT_TRUE(std::ranges::any_of(sights, [&](const Sight& sight) {
        return sight.words == "rope" && sight.bounds.overlaps(counter) && !isIn<HUD>(sight.node);
    }));
    // Compared inside EXPECT_TRUE, so a failure does not print thousands of bytes.
    EXPECT_TRUE(counterPixels() == alone);
}

TEST_F(Lives, OneComesBackEvery24MinutesAndALossDoesNotRestartTheCount) {
    lose(1);
    game.wait(1s);
    EXPECT_TRUE(game.sees("4x 23:59"));
    lose(1);
    // The count began with the first loss: 1s and 14:54 make 14:55, which leaves 9:05 of the 24
    // minutes. Another 9:06 make 24:01, so one life is back and the next count stands at 23:59.
    game.wait(14min + 54s);
    EXPECT_TRUE(game.sees("3x 9:05"));
    game.wait(9min + 6s);
    EXPECT_TRUE(game.sees("4x 23:59"));
    game.wait(25min);
    EXPECT_TRUE(game.sees("5x"));
}

TEST_F(Lives, NeverFallBelowZero) {
    lose(5);
    lose(1);
    EXPECT_EQ(lives(), 0);
}

TEST_F(Lives, TimeAwayIsPaidOnceAndTheCountdownGoesOnWhereItWas) {
    lose(4);
    game.wait(10s);
    // An hour holds two whole spans of 24 minutes, so one life becomes three. The 12 minutes left
    // over do not shorten the countdown, which has lost just the 10s and 1s of play: 23:49.
    game.away(1h);
    game.wait(1s);
    EXPECT_TRUE(game.sees("3x 23:49"));
    // 23 minutes are less than one span and give nothing; the three hours below would give seven
    // lives but stop at five.
    game.restart(23min);
    EXPECT_EQ(lives(), 3);
    game.restart(3h);
    EXPECT_EQ(lives(), 5);
}

TEST_F(Lives, AClockSetBackGivesNoneAndTakesNone) {
    lose(2);
    game.quit();
    // The clock moves while the game is closed, so the next start finds a time before the one it
    // left at.
    game.clock.advance(-5h);
    game.start();
    EXPECT_EQ(lives(), 3);
}

TEST(HUD, TheCreditsOpenOnceAndTheCommunityButtonOpensItsPage) {
    Options options = progress(1);
    options.device.settings.communityPage = "https://example.org/farm";
    Driver game(options);
    game.start();
    choose(game, "button_bl");
    // The second tap must not open a second box, which the count of open boxes would show.
    choose(game, "button_bl");
    EXPECT_EQ(Game::openRopeBoxes, 1);
    choose(game, "close_button");
    EXPECT_EQ(Game::openRopeBoxes, 0);
    choose(game, "button_bl");
    EXPECT_THAT(game.texts(), Contains(testing::StartsWith("Harvelle\nVersion: ")));

    game.press("button_fb");
    EXPECT_THAT(game.system.addressesOpened, testing::ElementsAre("https://example.org/farm"));
}

TEST(HUD, WithoutAnAddressTheCommunityButtonOnlyLogs) {
    Driver game(progress(1));
    game.start();
    game.press("button_fb");
    EXPECT_THAT(game.system.addressesOpened, testing::IsEmpty());
    EXPECT_THAT(game.log.lines, Contains(testing::HasSubstr("no community page")));
}

TEST(Shell, ASplashCoversTheGameUntilItsTexturesAreBack) {
    Driver game(progress(1));
    game.start();
    game.loseContext();
    // A second loss while the splash is up must not leave a splash behind.
    game.loseContext();
    EXPECT_TRUE(game.sees("LogoPic"));
    game.wait(1s);
    EXPECT_FALSE(game.sees("LogoPic"));
}

} // namespace
} // namespace harvelle
