/*
 * Checks the boxes that tell the player that progress cannot be saved, could not be read or was
 * written anew. A test plants a trouble in the driver's stores, lets time pass and looks for the
 * box by the file path it shows, then for the exact text. Because several boxes can show the same
 * path, a test closes one and waits for it to leave before it looks for the next. What is told, in
 * which order and how often within a run is the point of most of them.
 */
#include "core/util/Language.h"
#include "playtest/MapPlay.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;
using platform::SaveTrouble;
using platform::Unsaved;

// The box breaks the path after the folder, so the text to look for has a line break there.
constexpr std::string_view FILE_SHOWN = "/data/harvelle/\nBL_harvelle.db";

/// Until the whole box has dropped in: its file comes into sight first.
void waitForNotice(Driver& game, std::string_view file) {
    game.waitFor(file);
    game.wait(2s);
}

// The reason is itself a translated text that is put into the notice. Both are looked up at the
// time of the call, so a game must be running.
std::string unsavedText(std::string_view why, const char* notice = "STORE_UNSAVED") {
    return Language::getString(notice, Language::getString(why));
}

TEST(StoreNotice, TellsOnceARunWhyAndWhereProgressIsNotSavedButNeverOverABoardInPlay) {
    Driver game(progress(3));
    game.start();
    game.level(2);
    game.wait(2s);
    // The trouble begins while a board is in play, where the box has to wait.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::readOnly};
    game.wait(5s);
    EXPECT_FALSE(game.sees(FILE_SHOWN));

    // Winning ends the play on the board, and now the box may come.
    skipToWin(2, 1);
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_READ_ONLY")));
    game.press("close_button");
    game.wait(3s);
    EXPECT_FALSE(game.sees(FILE_SHOWN));

    // A different trouble in the same run is not told again, as the first notice still holds.
    // After the restart it is.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::diskFull};
    game.wait(5s);
    EXPECT_FALSE(game.sees(unsavedText("STORE_DISK_FULL")));
    game.restart();
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_DISK_FULL")));
}

TEST(StoreNotice, IsToldAtTheStartEvenOverTheFirstLevel) {
    // Without stored progress the game starts straight in the first level, and here the notice
    // does come over a level.
    Driver game;
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::refused};
    game.start();
    waitForNotice(game, FILE_SHOWN);
    EXPECT_EQ(game.screen(), SCREEN_INGAME);
    EXPECT_TRUE(game.sees(unsavedText("STORE_REFUSED")));
}

TEST(StoreNotice, WaitsUntilTheUnreadableStoreHasBeenTold) {
    Driver game(progress(3));
    // The two troubles name different files, so the path alone shows which box is open.
    game.stores.unreadable = "/data/harvelle/BL_harvelle.unreadable-1.db";
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::folderMissing};
    game.start();
    waitForNotice(game, "/data/harvelle/\nBL_harvelle.unreadable-1.db");
    EXPECT_FALSE(game.sees(FILE_SHOWN));
    game.press("close_button");
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_FOLDER_MISSING")));
}

TEST(StoreNotice, PromisesNoRetryWhereTheUnreadableStoreCouldNotBeMoved) {
    Driver game(progress(3));
    game.stores.unreadable = "/data/harvelle/BL_harvelle.db";
    // The false marks a trouble that the game does not try again, which calls for a different
    // notice.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::readOnly, false};
    game.start();
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(Language::getString("STORE_UNREADABLE")));
    game.press("close_button");
    // Both boxes show the same path, so the first must have left before the next wait, or that
    // wait would end at once on the old box.
    game.wait(3s);
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_READ_ONLY", "STORE_UNSAVED_UNTIL_RESTART")));
    // The usual notice would promise another try that does not come.
    EXPECT_FALSE(game.sees(unsavedText("STORE_READ_ONLY")));
}

TEST(StoreNotice, SaysThatNothingMoreIsSavedWhereAnotherCopyHasTakenTheFolderMadeAgain) {
    Driver game(progress(3));
    game.start();
    game.wait(2s);
    // The trouble arises in the middle of a run this time, on the map, where nothing holds the box
    // back.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::anotherCopy, false};
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_ANOTHER_COPY", "STORE_UNSAVED_LEFT_ALONE")));
    EXPECT_FALSE(game.sees(Language::getString("STORE_REMADE")));
}

// A notice that the game keeps trying must not be the last word once it has stopped trying.
TEST(StoreNotice, TellsAgainWhenATroubleThatMightPassBecomesOneThatStays) {
    Driver game(progress(3));
    game.start();
    game.wait(2s);
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::busy};
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_BUSY")));
    game.press("close_button");
    game.wait(3s);
    EXPECT_FALSE(game.sees(FILE_SHOWN));

    // The first notice was about a trouble that may pass, so this lasting one is told although the
    // run has already had a notice.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::turnedUp, false};
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_TURNED_UP", "STORE_UNSAVED_LEFT_ALONE")));
    game.press("close_button");
    game.wait(3s);
    // Once a lasting trouble has been told, another lasting one adds no box.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::anotherCopy, false};
    game.wait(5s);
    EXPECT_FALSE(game.sees(FILE_SHOWN));
}

TEST(StoreNotice, TellsOnceThatTheProgressWasWrittenAnewAfterItsFolderWentAway) {
    Driver game(progress(3));
    game.start();
    game.wait(2s);
    game.stores.remade = "/data/harvelle/BL_harvelle.db";
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(Language::getString("STORE_REMADE")));
    game.press("close_button");
    game.wait(3s);
    EXPECT_FALSE(game.sees(FILE_SHOWN));

    // The news of the remade store does not use up the notice about saving, which still comes, and
    // with its own text.
    game.stores.failing = Unsaved{"/data/harvelle/BL_harvelle.db", SaveTrouble::notAFolder};
    waitForNotice(game, FILE_SHOWN);
    EXPECT_TRUE(game.sees(unsavedText("STORE_NOT_A_FOLDER")));
    EXPECT_FALSE(game.sees(Language::getString("STORE_REMADE")));
}

} // namespace
} // namespace harvelle
