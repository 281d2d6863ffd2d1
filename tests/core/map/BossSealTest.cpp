/*
 * Brings a player to the first seal with a chosen number of stars and apples, then checks how it
 * opens and when that is stored. Missing stars can be paid for at 100 apples each, and the level
 * behind the seal is recorded as the last one opened. The final test compares drawn pixels to see
 * that the seal's box leaves a badge uncovered.
 */
#include "core/screens/mapscreen/BossSeal.h"

#include "core/util/Language.h"
#include "platform/desktop/GlRenderer.h"
#include "playtest/MapPlay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace harvelle {
namespace {

using namespace playtest;

/// Before the first boss, whose seal asks for 27 stars.
Options beforeTheSeal(int stars, int apples) {
    // Entry 0 is a filler because levels count from 1. For 25 stars the loop gives levels 1 to 8
    // three each and level 9 the last one, so a later win on level 12 can still add a star.
    std::vector<int> byLevel{0};
    for (; stars > 0; stars -= 3)
        byLevel.push_back(std::min(stars, 3));
    return progress(12, 0, {{"levelsStars", byLevel}, {"savedApples", apples}, {"chineseOpenBossSeals", 0}});
}

TEST(BossSeal, AsksForJustUnderSevenTenthsOfTheStars) {
    // At three stars a level, 52 and 120 levels hold 156 and 360. Seven tenths of these are 109.2
    // and exactly 252, so the second result has to come out one lower, at 251.
    EXPECT_EQ(BossSeal::starsNeeded(52), 109);
    EXPECT_EQ(BossSeal::starsNeeded(120), 251);
}

TEST(BossSeal, OpensForEnoughStarsAndIgnoresTapsMeanwhile) {
    Driver game(beforeTheSeal(27, 500));
    game.start();
    game.wait(1s);

    game.press("bossSeal");
    // The opening is stored at once, although a tap on level 13 does nothing yet.
    EXPECT_EQ(game.stored("chineseOpenBossSeals"), 13);
    tapLevel(game, 13);
    EXPECT_EQ(std::ranges::count(game.audio.played, "boss_lock_unlocked_ op1"), 1);
    EXPECT_FALSE(game.sees("menue_field_01"));

    game.wait(1s);
    tapLevel(game, 13);
    EXPECT_TRUE(game.sees("Level 13"));
    EXPECT_EQ(game.stored("savedApples"), 500);
}

TEST(BossSeal, StaysOpenOncePaidForThoughTheApplicationDies) {
    Driver game(beforeTheSeal(25, 200));
    game.start();
    game.wait(1s);
    tapLevel(game, 13);
    EXPECT_TRUE(game.sees("25/27"));
    game.press("Open now: 200");
    // Nothing runs between the press and the kill, so the payment and the open seal must both be
    // stored by the press itself.
    game.kill();

    game.start();
    game.wait(1s);
    EXPECT_EQ(game.stored("savedApples"), 0);
    tapLevel(game, 13);
    EXPECT_TRUE(game.sees("Level 13"));
}

TEST(BossSeal, StaysShutForAnAppleTooFewAndCountsAfreshNextTime) {
    Driver game(beforeTheSeal(25, 199));
    game.start();
    game.wait(1s);
    tapLevel(game, 13);
    choose(game, "Open now: 200");
    EXPECT_FALSE(game.sees("25/27"));
    EXPECT_EQ(game.stored("savedApples"), 199);
    EXPECT_EQ(game.stored("chineseOpenBossSeals"), 0);

    // One star on level 12 raises 25 to 26, so the price falls to 100 and 199 apples leave 99.
    skipToWin(12, 1);
    game.wait(BOARD_TIME);
    choose(game, "Continue");
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("26/27"));
    choose(game, "Open now: 100");
    EXPECT_EQ(game.stored("savedApples"), 99);
    EXPECT_EQ(game.stored("chineseOpenBossSeals"), 13);
}

TEST(BossSeal, TheBoxsRibbonLeavesTheWheelsBadgeReadableOnEveryShapeOfScreen) {
    for (const char* screen : {"1024x768", "1280x800", "2340x1080"}) {
        Options options = beforeTheSeal(25, 0);
        options.device.drawn = true;
        options.device.screen = platform::desktop::ScreenSize::parse(screen);
        Driver game(options);
        game.start();
        game.wait(2s);
        const std::optional<Sight> badge = game.find(Language::getString("FREE"));
        ASSERT_TRUE(badge) << screen;
        const display::Rect letters = stageToScreen().apply(lettersOf(*badge));
        const auto badgePixels = [&] {
            game.application().draw();
            const platform::Bitmap frame = game.glRenderer().readBack();
            std::vector<std::uint8_t> pixels;
            for (int y = static_cast<int>(letters.y); y < static_cast<int>(letters.bottom()); ++y) {
                const std::uint8_t* row = frame.at(static_cast<int>(letters.x), y);
                pixels.insert(pixels.end(), row, row + 4 * static_cast<int>(letters.width));
            }
            return pixels;
        };
        // A fresh context may draw its first frames a shade apart; compare with the picture that stays.
        std::vector<std::uint8_t> alone = badgePixels();
        // The loop ends when two frames in a row agree. A fifth mismatch fails the test, so it
        // cannot run on for ever.
        for (int frames = 1; alone != badgePixels(); ++frames) {
            ASSERT_LT(frames, 5) << screen;
            alone = badgePixels();
        }

        tapLevel(game, 13);
        ASSERT_TRUE(game.sees("25/27")) << screen;
        EXPECT_TRUE(badgePixels() == alone) << screen;
    }
}

} // namespace
} // namespace harvelle
