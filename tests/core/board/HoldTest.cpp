/*
 * Exercises the counting of work in progress, first on a bare Holds and then through a tween on a
 * real board, which stays in SPECIAL_ITEM_IN_PROGRESS while its effect is held.
 */
#include "core/screens/game/Attempt.h"
#include "playtest/TextBoard.h"

#include <gtest/gtest.h>

namespace playtest {

using namespace harvelle;

namespace {

TEST(Holds, AreReleasedOnceByTheirWorkOrByTheirEnd) {
    TextBoard game;
    game.play({"1 2 1 2"});
    int taken = 0;
    Holds holds([&taken] { ++taken; });

    int runs = 0;
    const Callback work = holds.holding([&runs] { ++runs; });
    const Callback copy = work;
    EXPECT_TRUE(holds.any());
    // Copies of a held callback share one hold, so running the copy frees it while the original
    // still exists.
    copy();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(holds.any());

    Hold moved = holds.take();
    Hold kept = std::move(moved);
    moved = Hold();
    EXPECT_TRUE(holds.any());
    kept.release();
    EXPECT_FALSE(holds.any());
    EXPECT_EQ(holds.abandoned(), 0);

    // A hold dropped without release() frees the count too, but is recorded as abandoned.
    static_cast<void>(holds.take());
    EXPECT_FALSE(holds.any());
    EXPECT_EQ(holds.abandoned(), 1);

    holds.close();
    static_cast<void>(holds.holding([] {}));
    EXPECT_FALSE(holds.any());
    EXPECT_EQ(holds.abandoned(), 1);
    // Two take() and two holding() calls, the one after close() included; copies and moves add
    // nothing.
    EXPECT_EQ(taken, 4);
}

TEST(Holds, AnEffectWhoseTweenIsEndedFailsTheCheckButFreesTheBoard) {
    TextBoard game;
    game.play({"1 2 1 2"});
    Attempt& attempt = currentAttempt();
    Item& piece = *attempt.board().itemAt(Constants::SIZE_BOARD_ROWS - 1, 0);
    bool ran = false;
    piece.tween(1s).scaleTo(1.2).then(attempt.specials.holding([&ran] { ran = true; }));
    ASSERT_EQ(attempt.innerState(), InnerState::SPECIAL_ITEM_IN_PROGRESS);

    // Stopping the tween drops its callback unrun, which abandons the hold.
    piece.stopTweens();
    EXPECT_THROW(game.wait(0.5s), Failure);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(attempt.specials.inProgress());
    game.application().step();
    EXPECT_NE(attempt.innerState(), InnerState::SPECIAL_ITEM_IN_PROGRESS);
}

} // namespace

} // namespace playtest
