#include "core/screens/game/Attempt.h"
#include "playtest/TextBoard.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace playtest {

using namespace harvelle;
using platform::FRAME;

namespace {

// The pace of a move as the player feels it.
constexpr Seconds SWAP = 0.3s;
constexpr Seconds FIRST_FALL = 0.245s;
constexpr Seconds SETTLE = 300ms;
constexpr Seconds HINT_AFTER = 4s;

struct Change {
    Seconds at;
    std::string state;
};

/// Every change of the inner state from now on, as the log tells them, stamped with the step that saw it.
std::shared_ptr<std::vector<Change>> recordStates(TextBoard& game) {
    game.log.recording = true;
    auto changes = std::make_shared<std::vector<Change>>();
    auto read = std::make_shared<std::size_t>(game.log.lines.size());
    game.watch([&game, changes, read] {
        for (; *read < game.log.lines.size(); ++*read) {
            const std::string& line = game.log.lines[*read];
            const std::size_t arrow = line.find(" -> ");
            if (line.find("] InGame: ") != std::string::npos && arrow != std::string::npos)
                changes->push_back({game.elapsed(), line.substr(arrow + 4)});
        }
    });
    return changes;
}

std::string describe(const std::vector<Change>& changes) {
    std::string text;
    for (std::size_t i = 0; i + 1 < changes.size(); ++i)
        text +=
            fmt::format("\n  {} for {:.3f} s", changes[i].state, (changes[i + 1].at - changes[i].at).count());
    return text + "\n  " + (changes.empty() ? "nothing" : changes.back().state);
}

/// A step of the machine: a state, and how long it lasts. A state without a duration lasts one frame; one
/// that a timer ends gives way on the frame in which it began.
struct Step {
    const char* state;
    Seconds lasts = FRAME;
};

void expectTimeline(const std::vector<Change>& changes, std::initializer_list<Step> steps) {
    SCOPED_TRACE(describe(changes));
    ASSERT_EQ(changes.size(), steps.size());
    const Step* step = steps.begin();
    for (std::size_t i = 0; i < changes.size(); ++i, ++step) {
        EXPECT_EQ(changes[i].state, step->state) << "change " << i;
        if (i + 1 < changes.size()) {
            // A step may begin or end on the frame after its time.
            EXPECT_NEAR((changes[i + 1].at - changes[i].at).count(), step->lasts.count(),
                        FRAME.count() * 1.01)
                << step->state << ", change " << i;
        }
    }
}

/// The first step on which a hint glows, counted from now; none within `limit`.
std::optional<Seconds> untilHint(TextBoard& game, Seconds limit) {
    const Seconds start = game.elapsed();
    for (; game.elapsed() - start < limit; game.step()) {
        if (game.sees("glow"))
            return game.elapsed() - start;
    }
    return std::nullopt;
}

TEST(BoardTimings, ASwipeAndItsCascadeKeepThePace) {
    // The run of three lets the top row fall one cell, into a second run; the piece above that run's end
    // falls in turn. Each drop is a single pass, and the roof keeps new pieces out.
    TextBoard game;
    game.play({"5 2 2 6 / 1 1 2 1"});
    const auto changes = recordStates(game);
    game.swap({{1, 3}, {1, 2}});
    settle(game);

    const Seconds drop = FIRST_FALL + FRAME + SETTLE; // the pass after the fall finds nothing to move
    expectTimeline(*changes, {
                                 {"SWAPPING", SWAP},
                                 {"FINDING_MATCHES"},
                                 {"VERTICAL_DROP", drop},
                                 {"FINDING_MATCHES", 0s},
                                 {"VERTICAL_DROP", drop},
                                 {"FINDING_MATCHES", 0s},
                                 {"NEW_ITEMS_FALLING"},
                                 {"FINDING_MATCHES"},
                                 {"LICORICE"},
                                 {"CHECK_FOR_GOALS"},
                                 {"CHECK_FOR_MOVES_TIME"},
                                 {"SHUFFLE_BOARD"},
                                 {"STABLE"},
                             });
    EXPECT_EQ(game.picture(), "_ _ _ _ / 5 _ _ 6");
}

TEST(BoardTimings, ASwapThatMakesNothingGoesBackAndFreesTheBoardEarly) {
    TextBoard game;
    game.play({"1 2 1 1"});
    const auto changes = recordStates(game);
    game.swap({{0, 2}, {0, 1}});
    game.wait(1s);
    expectTimeline(*changes, {{"SWAPPING", SWAP}, {"SWAPPING", 100ms}, {"STABLE"}});
}

TEST(BoardTimings, HintsAfterFourIdleSecondsAndWaitsAnewAfterATouch) {
    TextBoard game;
    game.play({"5 2 2 6 / 1 1 2 1"});
    game.swap({{1, 3}, {1, 2}});
    settle(game);

    // The swap set the idle time back, and it grows only while the board waits.
    const std::optional<Seconds> first = untilHint(game, 10s);
    ASSERT_TRUE(first.has_value()) << "no hint";
    EXPECT_NEAR(first->count(), HINT_AFTER.count(), 1.01 * FRAME.count());

    // Another comes every four seconds, unless a finger moves over a piece: then the time starts again.
    game.waitUntil([&] { return !game.sees("glow"); }, 2s, "the hint to end");
    game.wait(2s);
    const Point piece = centreOf({8, 0});
    game.touch(TouchPhase::began, piece);
    game.touch(TouchPhase::moved, piece + Point{3, 0});
    game.touch(TouchPhase::ended, piece + Point{3, 0});
    const std::optional<Seconds> second = untilHint(game, 10s);
    ASSERT_TRUE(second.has_value()) << "no second hint";
    EXPECT_NEAR(second->count(), HINT_AFTER.count(), 1.01 * FRAME.count());
}

} // namespace

} // namespace playtest
