/*
 * Drives the corner button and the panel it opens with taps, the back key and pages that fail.
 * startWithButton() has to come before openPanel(), because the tap needs the button in its
 * corner. Results are read from the web pages on show, the panel's nodes and the server's
 * requests.
 */
#include "Game.h"
#include "display/Runtime.h"
#include "sdk/KitFixture.h"
#include "sdk/SDK.h"

namespace harvelle {
namespace {

// The bottom left corner of the 1280 x 720 screen, as 620 + 100 = 720. The tests tap its centre,
// (50, 670).
constexpr Rect BUTTON{0, 620, 100, 100};
constexpr Rect PANEL_PAGE{13, 113, 1250, 577};
constexpr const char* CLOSE = "bl_button_close_dialog";

struct MoreGamesTest : KitFixture {
    MoreGamesTest() {
        // The pre-roll's page fails, so that the button's page is the only one on show once the
        // game has started.
        server.answer("source=pre", {.status = 404});
        game.emplace(on("Android"));
    }

    void startWithButton() {
        game->start();
        waitForNetwork(*game, [&] { return webPages() == std::vector{BUTTON}; });
    }

    void openPanel() {
        tapPixel(*game, BUTTON.center());
        waitForNetwork(*game, [&] { return webPages() == std::vector{PANEL_PAGE}; });
    }

    // All three have to be gone, so this stays false while one of them is still on its way out.
    bool panelIsGone() { return !game->sees("black") && !game->sees(CLOSE) && !game->sees("logo"); }

    // Optional, so that the game is made only after the constructor has set the server's answer.
    std::optional<Driver> game;
};

TEST_F(MoreGamesTest, ThePanelDropsOnATapAndLeavesByItsCloseButton) {
    startWithButton();
    tapPixel(*game, BUTTON.center());
    game->wait(0.5s);
    EXPECT_THAT(webPages(), IsEmpty()) << "the button is gone, and the page waits for the panel";
    EXPECT_DOUBLE_EQ(game->find("black")->node->alpha(), 0.7);
    waitForNetwork(*game, [&] { return webPages() == std::vector{PANEL_PAGE}; });

    // 87 pixels below the page's top edge at 113, which is on the first card.
    tapPixel(*game, {300, 200});
    EXPECT_THAT(game->system.addressesOpened, ElementsAre(AdServer::FIRST_GAME));

    game->press(CLOSE);
    EXPECT_THAT(webPages(), ElementsAre(BUTTON));
    game->wait(0.7s);
    EXPECT_TRUE(panelIsGone());
    EXPECT_THAT(server.requests("/more"), IsEmpty()) << "the button's own link is never followed";
}

TEST_F(MoreGamesTest, TheBackKeyIsTheKitsOnlyWhileThePanelIsDown) {
    startWithButton();
    const int boxes = Game::openRopeBoxes;
    openPanel();
    EXPECT_FALSE(game->back()) << "the game stays";
    // Unlike the close button, the back key leaves the panel's page up while the panel moves out,
    // so for a moment both pages show.
    EXPECT_THAT(webPages(), ElementsAre(PANEL_PAGE, BUTTON));
    game->wait(0.7s);
    EXPECT_TRUE(panelIsGone());
    EXPECT_THAT(webPages(), ElementsAre(BUTTON));
    EXPECT_EQ(Game::openRopeBoxes, boxes);

    // With the panel gone, the same key reaches the game again and opens one more box.
    game->back();
    EXPECT_EQ(Game::openRopeBoxes, boxes + 1) << "the exit dialog";
}

TEST_F(MoreGamesTest, ClosingOnTheWayDownTurnsThePanelRound) {
    startWithButton();
    tapPixel(*game, BUTTON.center());
    game->wait(0.2s);
    game->back();
    game->wait(0.3s);
    EXPECT_FALSE(game->sees("black") || game->sees("bl_bg_dialog_9"));
    // Long enough to reveal a panel that drops again, or a page that arrives late, after the turn.
    game->wait(1s);
    EXPECT_TRUE(panelIsGone());
    EXPECT_THAT(webPages(), ElementsAre(BUTTON));
}

TEST_F(MoreGamesTest, AHiddenButtonComesBackAsASnapshotThatStillOpensThePanel) {
    startWithButton();
    SDK::hideMoreGameButton();
    EXPECT_THAT(webPages(), IsEmpty());
    SDK::showMoreGameButton();
    // What comes back is a picture, not a live page, so the list stays empty although the button
    // can be tapped.
    EXPECT_THAT(webPages(), IsEmpty());
    openPanel();
}

TEST_F(MoreGamesTest, ARedirectOfTheButtonPageIsNoTap) {
    server.answer("zoneid=button", Reply::redirect("/corner"));
    server.answer("/corner", {"<p>More"});
    startWithButton();
    // A redirect taken for a tap would have opened the panel, and one of its nodes would be in
    // sight.
    EXPECT_TRUE(panelIsGone());
}

TEST_F(MoreGamesTest, APanelWhosePageNeverComesCanBeClosed) {
    server.answer("source=ingame", {.fault = Fault::hangs});
    startWithButton();
    tapPixel(*game, BUTTON.center());
    game->wait(1s);
    game->press(CLOSE);
    game->wait(0.7s);
    EXPECT_TRUE(panelIsGone());
    EXPECT_THAT(webPages(), ElementsAre(BUTTON));
}

TEST_F(MoreGamesTest, AButtonPageThatFailsLeavesTheCornerToTheGame) {
    server.answer("zoneid=button", {.status = 500});
    game->start();
    // Two failures are due: the 404 that the constructor gave the pre-roll, and the 500 for the
    // button.
    waitForNetwork(*game, [&] { return linesWith(*game, "failed to load") == 2; });
    SDK::showMoreGameButton();
    // Even when told to show, a button without a page puts nothing in the corner that would catch
    // the game's taps.
    EXPECT_EQ(display::Runtime::getInstance().nativeStage().hitTest(BUTTON.center()), nullptr);
}

} // namespace
} // namespace harvelle
