/*
 * Plays levels and checks when a video takes the screen: before a level, ahead of a result, or not
 * at all. A running video stops the display runtime, so paused() tells whether one is on. Before
 * they expect or rule out a video, the tests generally wait until the zone's video has been
 * fetched; otherwise a missing pause could just mean a missing video. Zone names follow AdServer's
 * settings, such as "other-pre" and "ios-1".
 */
#include "core/util/VideoAds.h"

#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUD.h"
#include "display/Runtime.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"
#include "sdk/KitFixture.h"

namespace harvelle {
namespace {

using playtest::BOARD_TIME;
using playtest::choose;
using playtest::waitForVideoAd;

constexpr Rect WHOLE_SCREEN{0, 0, 1280, 720};

using VideoAdsTest = KitFixture;

bool paused() {
    return !display::Runtime::getInstance().running();
}

TEST_F(VideoAdsTest, EachTestGroupSkipsTheVideoOnItsNumberOfResultScreens) {
    // One string per group and one character per result screen, V for a video. Group n skips n
    // screens after each video: group 2 plays on the first and fourth of five, which gives V--V-.
    const std::array expected{"VVVVV", "V-V-V", "V--V-", "V---V"};
    for (int group = 0; group < 4; ++group) {
        // Odd groups run on iOS and even ones on Linux, so one loop covers both accounts: other-0,
        // ios-1, other-2, ios-3.
        const std::string account = group % 2 ? "ios" : "other";
        const std::string zone = account + "-" + std::to_string(group);
        playtest::Options options = on(group % 2 ? "iOS" : "Linux");
        options.store["TEST_GROUP"] = group;
        // Without an ad server the kit's own pre-roll closes at once and cannot cover the map in
        // the iOS rounds.
        options.device.settings.adServer = {};
        Driver game(options);
        game.start();

        std::string videos;
        while (videos.size() < 5) {
            waitForVideoAd(game, zone);
            // Wins and losses take turns, so the count has to run across both kinds of result.
            const bool won = videos.size() % 2 == 0;
            won ? playtest::skipToWin(3, 1) : playtest::skipToLoss(3);
            // Has to be read before the wait below, which lasts until the pause is over.
            videos += paused() ? 'V' : '-';
            game.waitUntil([] { return !paused(); });
            game.wait(BOARD_TIME);
            EXPECT_TRUE(game.sees(won ? "Level completed!" : "Level failed!"));
            choose(game, "close_button");
        }
        EXPECT_EQ(videos, expected[group]);
        EXPECT_FALSE(server.requests("/video?version=1.1&app=" + account + "-app&zone=" + zone).empty());
    }
}

TEST_F(VideoAdsTest, TheFirstLevelButtonOfARunPlaysThePreRollForItsTime) {
    Driver game(on("Linux"));
    game.start();
    waitForVideoAd(game, "other-pre");
    game.wait(1s);
    game.press("3");
    // Still paused after 4.9 seconds and running after 5.1, so the video's time is about five
    // seconds.
    game.wait(4.9s);
    EXPECT_TRUE(paused());
    EXPECT_THAT(webPages(), ElementsAre(WHOLE_SCREEN));

    game.wait(0.2s);
    EXPECT_FALSE(paused());
    EXPECT_THAT(webPages(), IsEmpty());
    EXPECT_EQ(linesWith(game, "AdFinished|true"), 1);
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Level 3"));

    choose(game, "close_button");
    // With a second video at hand, the missing pause shows that the run has had its pre-roll.
    waitForVideoAd(game, "other-pre");
    game.press("3");
    EXPECT_FALSE(paused()) << "once a run";
}

TEST_F(VideoAdsTest, TheBackKeyDuringAVideoAsksWhetherToLeaveOnceItIsOver) {
    Driver game(on("Linux"));
    game.start();
    waitForVideoAd(game, "other-pre");
    game.wait(1s);
    game.press("3");
    game.wait(1s);
    ASSERT_TRUE(paused());
    EXPECT_FALSE(game.back()) << "the back key does not leave";
    game.wait(1s);
    EXPECT_FALSE(game.sees("Yes")) << "the video stays on top";

    game.waitUntil([] { return !paused(); });
    // The key pressed during the video is kept, and its question appears together with the level's
    // box that the video held back.
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Yes"));
    EXPECT_TRUE(game.sees("Level 3"));
}

TEST_F(VideoAdsTest, ThePreRollSparesAFirstStartAndWaitsForATapWithALife) {
    playtest::Options options = on("Linux");
    // An empty store makes this the player's first start; the restart below is then the second.
    options.store.clear();
    Driver game(options);
    const auto tapPlaysVideo = [&] {
        waitForVideoAd(game, "other-pre");
        MapContainer::getInstance().triggerLevel(1);
        return paused();
    };
    game.start();
    EXPECT_FALSE(tapPlaysVideo());

    game.restart();
    // Leaves the player without a life. The tap that follows must not use up the run's pre-roll,
    // because the same run still has to play it once a day away has brought lives back.
    HUD::getHUDInstance().subLives(5);
    EXPECT_FALSE(tapPlaysVideo());
    game.away(24h);
    EXPECT_TRUE(tapPlaysVideo());
}

TEST_F(VideoAdsTest, ALevelThatIsPlayedOutEndsInAVideoAndThenItsResult) {
    playtest::Options options = on("Linux");
    // Group 0 skips no result screen, so this level's video is certain.
    options.store["TEST_GROUP"] = 0;
    Driver game(options);
    game.start();
    waitForVideoAd(game, "other-0");
    game.level(2);
    platform::Random random(1);
    playToTheEnd(game, playtest::Player::greedy, random);
    // Gives a video that did not wait for Continue the time to start and be logged.
    game.wait(8s);
    EXPECT_EQ(linesWith(game, "AdStarted"), 0);

    game.press("Continue");
    game.waitUntil(paused);
    EXPECT_THAT(webPages(), ElementsAre(WHOLE_SCREEN));
    game.wait(5s + BOARD_TIME);
    EXPECT_TRUE(game.sees("Level completed!"));
    EXPECT_EQ(linesWith(game, "AdStarted"), 1);
}

TEST_F(VideoAdsTest, AVideoThatIsCutShortResumesTheGame) {
    // The link is 700 pixels high, so that the tap in the middle of the screen hits it.
    server.answer("/video",
                  {R"(<a href="https://example.org/" style="display: block; height: 700px">Go</a>)"});
    Driver game(on("Linux"));
    game.start();
    waitForVideoAd(game, "other-pre");
    VideoAds::doPreroll();
    game.away(1s);
    EXPECT_TRUE(paused()) << "coming back does not end the video's pause";

    tapPixel(game, WHOLE_SCREEN.center());
    EXPECT_THAT(game.system.addressesOpened, ElementsAre("https://example.org/"));
    EXPECT_FALSE(paused());
    EXPECT_THAT(webPages(), IsEmpty());
}

TEST_F(VideoAdsTest, AVideoThatIsNotThereIsPassedOverAndFetchedForNextTime) {
    server.answer("/video", {.fault = Fault::garbage});
    Driver game(on("Linux"));
    game.start();
    waitForNetwork(game, [] { return VideoAds::zoneStatus("other-pre") == "failed"; });

    server.answer("/video", {"<p>Back again"});
    // Finds no video to play, yet starts a new fetch, which is what lets the next wait end.
    VideoAds::doPreroll();
    waitForVideoAd(game, "other-pre");
    EXPECT_FALSE(paused()) << "a video never starts late";
    VideoAds::doPreroll();
    EXPECT_TRUE(paused());
}

} // namespace
} // namespace harvelle
