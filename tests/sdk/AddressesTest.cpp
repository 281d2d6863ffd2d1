/*
 * These tests play the game against a local server and check the addresses and bodies of the
 * requests that reach it. The fixture's next() waits for the first request with certain words that
 * has not been looked at yet, so a test can follow several kinds of request side by side.
 */
#include "sdk/KitFixture.h"

namespace harvelle {
namespace {

using testing::HasSubstr;

struct AddressesTest : KitFixture {
    /// What the server is asked for, the next time that it is asked for something with these words.
    std::string next(Driver& game, const std::string& words) {
        // A reference into the map, whose count starts at 0 for new words. The increment below
        // therefore lasts, and the next call with the same words waits for a later request.
        std::size_t& seen = seenRequests[words];
        waitForNetwork(game, [&] { return server.requests(words).size() > seen; });
        return server.requests(words)[seen++].target;
    }

    // Counted by the words asked for, so looking for "source=pre" does not use up a request for
    // "source=ingame".
    std::map<std::string, std::size_t> seenRequests;
};

TEST_F(AddressesTest, TheQueriesDescribeTheDevice) {
    playtest::Options options = on("Android");
    options.device.screen = {800, 1280};
    options.device.language = "de";
    Driver game(options);
    // The name is chosen for its escapes. The space becomes %20, the & becomes %26, the # becomes
    // %23, and the ö becomes %C3%B6, its two bytes in UTF-8.
    game.facts.properties = {"Sam & Söhne#1", "Android", "4.4.2"};
    game.facts.locale = "de-DE";
    game.launch();
    // The first frame adds its own length, which makes the 250 that is expected as "cb" in the
    // query.
    game.clock.advance(250ms - platform::FRAME); // a slow start: the first frame ends after 250 ms

    const std::string delivery =
        "/openx/www/delivery/afr.php?bgcolor=ffffff&zoneid=page"
        "&gamename=code.brisklane.lollimere2&viewport_width=800&viewport_height=1280"
        "&pixelratio=1.6&conn_type=4&manufacturer=Sam%20%26%20S%C3%B6hne%231&language=de"
        "&country=DE&os=Android&osv=4.4.2&cb=250&charset=UTF-8&source=";
    EXPECT_EQ(next(game, "source=pre"), delivery + "pre");
    EXPECT_EQ(next(game, "source=ingame"), delivery + "ingame");
    EXPECT_EQ(next(game, "zoneid=button"),
              "/openx/www/delivery/afr.php?zoneid=button&gamename=code.brisklane.lollimere2");
}

// In the first case eth0 is passed over for its name and wifi0 because it is inactive, so Mobile0
// decides and wifi1 comes too late. In the second the name holds both words, and wifi wins
// whatever its case. On iOS an active mobile interface still gives 4.
TEST_F(AddressesTest, TheFirstActiveWirelessInterfaceDecidesExceptOnIos) {
    struct Case {
        const char* device;
        std::vector<platform::NetworkInterface> interfaces;
        const char* expected;
    };
    for (const auto& [device, interfaces, expected] :
         std::vector<Case>{{"Android",
                            {{"eth0", true}, {"wifi0", false}, {"Mobile0", true}, {"wifi1", true}},
                            "conn_type=3"},
                           {"Android", {{"WIFI mobile", true}, {"mobile0", true}}, "conn_type=4"},
                           {"iOS",
                            {{"mobile0", true}},
                            "conn_type=4&manufacturer=Apple&language=en&country=en&os=iOS&osv=7.0.4&"}}) {
        Driver game(on(device));
        game.facts.interfaces = interfaces;
        game.launch();
        EXPECT_THAT(next(game, "source=pre"), HasSubstr(expected));
    }
}

TEST_F(AddressesTest, OnlyScreenViewsAreSentAndTheInstallationIsNotedOnce) {
    playtest::Options options = on("Android");
    // An empty store makes the first run a new installation.
    options.store.clear();
    Driver game(options);
    for (std::size_t run = 1; run <= 2; ++run) {
        // The driver and its stores stay the same, so the second run finds what the first one
        // saved.
        game.restart();
        // The server's lists grow over both runs, so the second waits for 6 views and 4 probes in
        // all.
        waitForNetwork(game, [&] {
            return server.requests("/collect").size() == 3 * run &&
                   server.requests("/probe").size() == 2 * run;
        });
    }

    std::vector<std::string> views;
    for (const auto& request : server.requests("/collect"))
        views.push_back(request.body);
    const auto started = "trackingId=kit-key&screen=%2FGameStarted";
    const auto promotion = "trackingId=kit-key&screen=%2FCrossPromotionPage";
    const auto map = "trackingId=game-key&screen=%2FMap";
    // The order counts as well: the three views must come in the same sequence in both runs.
    EXPECT_THAT(views, ElementsAre(started, promotion, map, started, promotion, map));
    // Two runs but one such line: the second finds the installation noted in the store.
    EXPECT_EQ(linesWith(game, "user_info / installation_date / 2026-3-05"), 1);
    EXPECT_EQ(game.stores.open("code.brisklane.lollimere2").get("GA_Install"), 1);
}

} // namespace
} // namespace harvelle
