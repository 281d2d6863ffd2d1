#include "core/util/VideoAds.h"

#include "display/Runtime.h"
#include "sdk/KitFixture.h"

namespace harvelle {
namespace {

using playtest::waitForVideoAd;

constexpr Rect WHOLE_SCREEN{0, 0, 1280, 720};

using VideoAdsTest = KitFixture;

bool paused() {
    return !display::Runtime::getInstance().running();
}

TEST_F(VideoAdsTest, EachTestGroupSkipsItsNumberOfLevelVideos) {
    const std::array expected{"VVVVV", "V-V-V", "V--V-", "V---V"};
    for (int group = 0; group < 4; ++group) {
        const std::string account = group % 2 ? "ios" : "other";
        const std::string zone = account + "-" + std::to_string(group);
        playtest::Options options = on(group % 2 ? "iOS" : "Linux");
        options.store["TEST_GROUP"] = group;
        Driver game(options);
        game.start();

        std::string videos;
        while (videos.size() < 5) {
            waitForVideoAd(game, zone);
            VideoAds::doAd();
            videos += paused() ? 'V' : '-';
            game.waitUntil([] { return !paused(); });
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
    game.wait(4.9s);
    EXPECT_TRUE(paused());
    EXPECT_THAT(webPages(), ElementsAre(WHOLE_SCREEN));

    game.wait(0.2s);
    EXPECT_FALSE(paused());
    EXPECT_THAT(webPages(), IsEmpty());
    EXPECT_EQ(linesWith(game, "AdFinished|true"), 1);
}

TEST_F(VideoAdsTest, AVideoThatIsCutShortResumesTheGame) {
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
    VideoAds::doPreroll();
    waitForVideoAd(game, "other-pre");
    EXPECT_FALSE(paused()) << "a video never starts late";
    VideoAds::doPreroll();
    EXPECT_TRUE(paused());
}

} // namespace
} // namespace harvelle
