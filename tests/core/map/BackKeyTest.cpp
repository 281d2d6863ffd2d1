/*
 * Presses the back key at successive stages of a run and checks whether the press is reported as
 * leaving or answered with a dialog, and that it is not passed on as an ordinary key.
 */
#include "Game.h"
#include "core/util/Util.h"
#include "display/Runtime.h"
#include "playtest/MapPlay.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;

TEST(BackKey, LeavesOnlyBeforeThePreGameScreenIsThereAndAsksEverywhereAfter) {
    Driver game(progress(3));
    game.launch();
    game.step();
    EXPECT_TRUE(game.back()) << "while loading";
    game.waitUntil([] { return Game::getInstance().loaded(); }, 60s, "the end of loading");

    // Answers No each time, so that the next place starts without a dialog.
    const auto asks = [&game](const char* where) {
        EXPECT_FALSE(game.back()) << where;
        game.wait(BOARD_TIME);
        EXPECT_TRUE(game.sees("Yes")) << where;
        choose(game, "No");
    };
    asks("on the map");
    choose(game, "2");
    asks("before a level");
    choose(game, "Play");
    game.wait(3s);
    asks("in a level");
    skipToLoss(2);
    game.wait(BOARD_TIME);
    asks("after a level");

    display::Runtime& runtime = display::Runtime::getInstance();
    runtime.pause();
    // Both presses fall while the runtime is paused. After it resumes, a single No has to clear
    // the screen, so the second press must not queue another dialog.
    EXPECT_FALSE(game.back()) << "while a video holds the game";
    game.back();
    game.wait(BOARD_TIME);
    EXPECT_FALSE(game.sees("Yes")) << "the dialog waits for the video's end";
    runtime.resume();
    game.wait(BOARD_TIME);
    EXPECT_TRUE(game.sees("Yes")) << "after the video";
    choose(game, "No");
    game.wait(BOARD_TIME);
    EXPECT_FALSE(game.sees("Yes")) << "one dialog for two presses";
}

TEST(BackKey, GoesNoFurtherThanThePreGameScreen) {
    Driver game(progress(3));
    game.start();
    std::vector<platform::Key> heard;
    Util::stage().on(display::KEY_DOWN,
                     [&heard](const display::KeyPress& press) { heard.push_back(press.key); });
    game.back();
    // The left key proves that the listener works; without it an empty list would tell nothing
    // about the back key.
    game.key(platform::Key::left);
    EXPECT_THAT(heard, testing::ElementsAre(platform::Key::left));
}

} // namespace
} // namespace harvelle
