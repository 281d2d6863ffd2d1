/*
 * Checks the pre-roll's layout on a wide and a tall screen, then its life from launch until the
 * game is uncovered. Each test sets the server's answers before it launches a game. "SDKPic" in
 * sight is the sign that the player can press Play, and the DONE line in the log marks the end,
 * which has to come once.
 */
#include "sdk/PreRoll.h"

#include "sdk/KitFixture.h"
#include "sdk/SDK.h"

namespace harvelle {
namespace {

// Runs from 108 to 828 and so past the screen's bottom at 720; taps and drags have to stay above
// that.
constexpr Rect PAGE{0, 108, 768, 720};
constexpr const char* DONE = "The pre-roll is done";

using PreRollTest = KitFixture;

TEST(PreRollLayoutTest, FollowsTheScreen) {
    // The page takes 768 of the 1280 pixels and the box the other 512. Play keeps 20 pixels from
    // both sides of the box: 788 - 768, and 1280 - (788 + 472).
    const auto wide = PreRoll::Layout::of({1280, 720});
    EXPECT_EQ(wide.box, (Rect{768, 503, 512, 360}));
    EXPECT_EQ(wide.playButton, (Rect{788, 592, 472, 108}));
    EXPECT_EQ(wide.playTextSize, 57);

    // Here the box spans the full width from 192 to 384, with the page below it. The page ends at
    // 504 + 992 = 1496, which is 216 pixels below the screen.
    const auto tall = PreRoll::Layout::of({720, 1280});
    EXPECT_EQ(tall.box, (Rect{0, 192, 720, 192}));
    EXPECT_EQ(tall.playButton, (Rect{489, 211, 187, 147}));
    EXPECT_EQ(tall.webView, (Rect{0, 504, 720, 992}));
    EXPECT_EQ(tall.playTextSize, 51);
}

TEST_F(PreRollTest, FollowsTheRedirectOpensLinksOutsideAndClosesOnPlay) {
    // Without this the button's page could join the list of web pages, which is compared as a
    // whole below.
    server.answer("zoneid=button", {.status = 404});
    Driver game(on("Android"));
    game.launch();
    // On Android nothing dark covers the game while the page loads; on iOS the cover is there
    // right after launch.
    EXPECT_FALSE(game.sees("black"));
    waitForNetwork(game, [&] { return game.sees("SDKPic"); });
    EXPECT_TRUE(game.sees("Lollimere 2") && game.sees("More FREE Games!"));
    EXPECT_THAT(webPages(), ElementsAre(PAGE));
    EXPECT_THAT(game.system.addressesOpened, IsEmpty());

    tapPixel(game, {300, 200});
    game.drag({300, 700}, {300, 100});
    tapPixel(game, {300, 680});
    EXPECT_THAT(game.system.addressesOpened,
                ElementsAre(AdServer::FIRST_GAME, "market://details?id=org.example.kite"))
        << "a drag opens nothing, and brings the last card into sight";
    EXPECT_THAT(webPages(), ElementsAre(PAGE));

    game.press("Play");
    EXPECT_FALSE(game.sees("black") || game.sees("SDKPic"));
    EXPECT_THAT(webPages(), IsEmpty());
    EXPECT_EQ(linesWith(game, DONE), 1);
}

TEST_F(PreRollTest, OnlyATapOpensAnAddressHoweverManyRedirectsLeadToThePage) {
    server.answer("zoneid=button", {.status = 404});
    server.answer("/hop", Reply::redirect("/games"));
    // The first delivery takes two redirects, to "/hop" and on to "/games". The second takes none
    // and brings one link 500 pixels high, so that the same tap hits it.
    for (const Reply& delivery :
         {Reply::redirect("/hop"), Reply{std::string("<a style='display: block; height: 500px' href='") +
                                         AdServer::FIRST_GAME + "'>Go</a>"}}) {
        server.answer("zoneid=page", delivery);
        // A new game for each delivery starts with an empty list of opened addresses, so exactly
        // one entry is this pass's tap.
        Driver game(on("Android"));
        game.launch();
        waitForNetwork(game, [&] { return game.sees("SDKPic"); });
        tapPixel(game, {300, 200});
        EXPECT_THAT(game.system.addressesOpened, ElementsAre(AdServer::FIRST_GAME));
    }
}

TEST_F(PreRollTest, OnIosThePlayerCanGoOnAfterTheRedirectAndNothingComesBack) {
    server.answer("/games", {.fault = Fault::hangs});
    playtest::Options options = on("iOS");
    options.device.settings.requestTimeout = 2;
    Driver game(options);
    game.launch();
    EXPECT_TRUE(game.sees("black"));
    EXPECT_FALSE(game.sees("SDKPic"));

    // The picture comes although "/games" hangs: on iOS the redirect itself is enough to let the
    // player go on.
    waitForNetwork(game, [&] { return game.sees("SDKPic"); });
    game.press("Play");
    // Keeps the game running until the hanging request gives up, since that late failure must
    // neither cover the game again nor log a second end.
    waitForNetwork(game, [&] { return linesWith(game, "failed to load") > 0; });
    EXPECT_FALSE(game.sees("black"));
    EXPECT_EQ(linesWith(game, DONE), 1);
}

TEST_F(PreRollTest, OnIosAPageWithoutARedirectIsShown) {
    server.answer("source=pre", {"<p>Games"});
    Driver game(on("iOS"));
    game.launch();
    // No redirect comes to bring up the picture, so the page's own arrival has to do it, or this
    // wait would not be met.
    waitForNetwork(game, [&] { return game.sees("SDKPic"); });
    game.press("Play");
    EXPECT_FALSE(game.sees("black"));
}

TEST_F(PreRollTest, ABrokenServerNeverLeavesTheGameCovered) {
    // Takes the options by value, so the shorter timeout stays in its own copy. Play is not
    // pressed: the failure alone has to end the pre-roll.
    const auto expectUncovered = [&](playtest::Options options) {
        options.device.settings.requestTimeout = 1;
        Driver game(options);
        game.start();
        waitForNetwork(game, [&] { return linesWith(game, DONE) == 1; });
        EXPECT_FALSE(game.sees("black") || game.sees("SDKPic"));
        EXPECT_THAT(webPages(), IsEmpty());
        EXPECT_THAT(game.system.addressesOpened, IsEmpty());
    };

    playtest::Options refusing = on("Android");
    refusing.device.settings.adServer.port = AdServer::CLOSED_PORT;
    expectUncovered(refusing);
    for (const Reply& reply :
         {Reply{.fault = Fault::hangs}, Reply{.fault = Fault::garbage}, Reply{.fault = Fault::endless}}) {
        // The three faults share the same expectations, so a failure message needs the fault's
        // number to tell them apart.
        SCOPED_TRACE(static_cast<int>(reply.fault));
        server.answer("/", reply);
        expectUncovered(on("iOS"));
    }
    // "/again" falls under the "/" answer as well, so each redirect leads to another one and no
    // page is reached.
    server.answer("/", Reply::redirect("/again"));
    expectUncovered(on("iOS"));
}

TEST_F(PreRollTest, WithoutAnAdServerItClosesAtOnce) {
    Driver game({.device = {.manufacturer = "iOS"}});
    game.launch();
    EXPECT_FALSE(game.sees("black"));
    EXPECT_EQ(linesWith(game, DONE), 1);
    EXPECT_TRUE(game.stores.open("code.brisklane.lollimere2").get("GA_Install").is_null());
}

TEST_F(PreRollTest, TheKitStaysIdleOnOtherDevices) {
    Driver game(on("Linux"));
    game.start();
    waitForNetwork(game, [&] { return !server.requests("/collect").empty(); });
    // The first request carries the game's own key, not the kit's, which stands in the same
    // settings. "%2F" is the escaped slash of "/Map".
    EXPECT_EQ(server.requests("/collect")[0].body, "trackingId=game-key&screen=%2FMap");
    EXPECT_THAT(server.requests("afr.php"), IsEmpty());
    EXPECT_THROW(SDK::showPreRoll(), std::logic_error);
}

} // namespace
} // namespace harvelle
