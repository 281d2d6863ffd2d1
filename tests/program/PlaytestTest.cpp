// The test equipment itself: a script must fail when it should, and repeat when it does not.

#include "playtest/Parallel.h"
#include "playtest/Script.h"
#include "program/Process.h"

#include <gmock/gmock.h>

#include <csignal>

namespace playtest {
namespace {

using testing::HasSubstr;

class Playtest : public testing::Test {
protected:
    // The script goes to the same file at each call, and the program starts at once. A test must
    // therefore wait for one run's end, as exitCode() does, before it starts the next.
    support::Process run(const std::string& script) {
        return support::Process({support::builtProgram("playtest"), "run", folder.write("script", script)});
    }

    support::TemporaryFolder folder;
};

// Both runs have the same seed and the same steps except for the "shot" line. If their printed
// states are equal, drawing has changed nothing that the state shows.
TEST_F(Playtest, APictureChangesNothingInTheGame) {
    const std::string opening =
        "seed 7\nlanguage de\nstore levelsCompleted 3\nstore savedLives 1\nstart\nwait 2\n"
        "press button_sound_on_hud\naway 1500\nlevel 2\nwait 3\n";
    // The space in the name checks that "shot" takes the rest of its line as the path.
    const std::filesystem::path picture = folder.path() / "a picture.png";
    support::Process undrawn = run(opening + "state\n");
    ASSERT_EQ(undrawn.exitCode(), 0) << undrawn.errors();
    support::Process drawn = run(opening + "shot " + picture.string() + "\nstate\n");
    ASSERT_EQ(drawn.exitCode(), 0) << drawn.errors();

    EXPECT_EQ(drawn.output(), undrawn.output());
    // A blank picture would compress to far less than this.
    EXPECT_GT(file_size(picture), 100'000);
    nlohmann::json state = nlohmann::json::parse(drawn.output());
    EXPECT_EQ(state["screen"], "play");
    EXPECT_EQ(state["store"]["soundOnOff"], false);
    EXPECT_EQ(state["store"]["lang"], "de");
}

TEST_F(Playtest, AStepThatCannotBeDoneIsReportedWithItsSeedAndLine) {
    // The broken level matters to the last case alone, which names this media folder.
    folder.write("media/levels/level2.xml", "<broken");
    const std::pair<std::string, const char*> cases[]{
        {"dance", "line 2 (dance): there is no such step"},
        {"wait 1", "after \"start\""},
        {"start\nlanguage de", "before \"start\""},
        {"start\ntap 1", "missing or malformed"},
        {"start\nback twice", "unexpected \"twice\""},
        {"start\npress no such thing", "nothing on screen is called \"no such thing\""},
        {"media " + (folder.path() / "media").string() + "\nstart\nlevel 2", "level 2 is missing or broken"},
    };
    for (const auto& [script, reason] : cases) {
        support::Process playtest = run("seed 9\n" + script);
        EXPECT_EQ(playtest.exitCode(), 1) << script;
        EXPECT_THAT(playtest.errors(), testing::AllOf(HasSubstr("seed 9"), HasSubstr(reason)));
    }
}

// The checks cover a job that throws, one that dies, and the 15 that come after them.
TEST(InParallel, KeepsTheOrderAndTellsOfJobsThatThrowOrDie) {
    const std::vector<Outcome> outcomes = inParallel(20, [](int job) {
        if (job == 3)
            throw Failure("dead end");
        if (job == 4)
            std::raise(SIGKILL);
        return job * job;
    });
    EXPECT_EQ(outcomes[3].failure, "dead end");
    EXPECT_THAT(outcomes[4].failure, HasSubstr("signal"));
    // The outcomes stand at their job's index, whichever ends first: outcomes[7] holds 49. The
    // failed jobs 3 and 4 must not keep the later ones from running.
    for (int job = 5; job < 20; ++job)
        EXPECT_EQ(outcomes[job].result, job * job) << outcomes[job].failure;
}

TEST(UnreadableStore, ThePlayerIsToldWhereItWent) {
    Driver game;
    // Set before start(), so that the game meets it while it starts.
    game.stores.unreadable = "/data/farm.unreadable-1.db";
    game.start();
    game.wait(3s);
    // The path is expected with a line break after the folder, so the text looked for has one too.
    ASSERT_TRUE(game.sees("/data/\nfarm.unreadable-1.db"));
    game.press("close_button");
    game.wait(3s);
    EXPECT_FALSE(game.sees("/data/\nfarm.unreadable-1.db"));
}

} // namespace
} // namespace playtest
