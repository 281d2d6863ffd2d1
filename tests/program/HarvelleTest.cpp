// The shipped program, as a player starts it.

#include "core/util/SharedUtil.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/SqliteStores.h"
#include "playtest/Driver.h"
#include "program/Process.h"
#include "support/HostileServer.h"

#include <fmt/core.h>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using display::Point;
using platform::desktop::SqliteStores;
using support::builtProgram;
using support::eventually;
using support::Process;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// Runs the built program in a data home of the test's own and looks at it from outside: by exit
// code, standard error, log file, stored values and, where a test needs a window, a private X
// server.
class Program : public testing::Test {
protected:
    /// The command for a machine that has nothing but what `environment` gives it.
    Arguments command(const Arguments& environment, const Arguments& arguments) const {
        // env wants its options first, then the NAME=VALUE pairs, then the program with its
        // arguments. The -u options drop the display settings of the machine that runs the tests,
        // and since assignments take effect after them, a test can still set SDL_VIDEODRIVER or
        // DISPLAY through `environment`.
        Arguments all{"-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
        all.insert(all.end(), {"LANG=C", "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + home.path().string()});
        all.insert(all.end(), environment.begin(), environment.end());
        all.push_back(program);
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    }

    // Runs the program to its end and expects exit code 1 and exactly one line on standard error,
    // which starts with "harvelle: " and holds the reason. The regular expression must match the
    // whole text, so a second line fails the test.
    void expectRefusal(const Arguments& arguments, const std::string& reason,
                       const Arguments& environment = {}) {
        // exitCode() comes before errors() because it waits for the end, after which the text is
        // complete.
        Process game(command(environment, arguments));
        EXPECT_EQ(game.exitCode(), 1) << reason;
        EXPECT_THAT(game.errors(), HasSubstr(reason));
        EXPECT_THAT(game.errors(), testing::MatchesRegex("harvelle: [^\n]+\n"));
    }

    // A line that the stores report fails the running test.
    SqliteStores stores() const {
        return {data, [](const std::string& line) { ADD_FAILURE() << line; }};
    }

    // Opens the store anew at each call, so it reads what the folder holds now. The tests call it
    // after the game has ended.
    nlohmann::json stored(const std::string& key) const {
        return stores().open(harvelle::SharedUtil::SO_NAME).get(key);
    }

    /// "DISPLAY=..." for an X server of the test's own, which lasts as long as the test.
    std::string startScreen() {
        // With -displayfd the server picks a free display number itself and writes it to standard
        // output, so tests that run side by side do not clash. -noreset keeps it from resetting
        // when its last client leaves.
        screen.emplace(Arguments{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"});
        // The line break comes after the number, so waiting for it rules out half a number. An
        // output of "99\n" gives "DISPLAY=:99".
        EXPECT_TRUE(eventually([&] { return screen->output().ends_with('\n'); })) << screen->errors();
        return "DISPLAY=:" + screen->output().substr(0, screen->output().size() - 1);
    }

    /// Runs xdotool's commands on the game's window, once it is there.
    static void onWindow(const std::string& display, Arguments commands) {
        // env takes the display setting first. The search waits for a window with exactly this
        // title, and the commands chained after it can call that window %1.
        commands.insert(commands.begin(), {display, "xdotool", "search", "--sync", "--name", "^Harvelle$"});
        EXPECT_EQ(Process(commands).exitCode(), 0);
    }

    /// Whether the log in the data folder comes to hold these words.
    bool logged(const std::string& words) const {
        // The file is read again at each try, and one that is not there yet counts as empty.
        return eventually([&] {
            return platform::desktop::readFile(data / "harvelle.log").value_or("").find(words) !=
                   std::string::npos;
        });
    }

    // `data` is built from `home` and must stay below it, since members are initialised in the
    // order of their declaration. `screen` stands last, so the X server ends before the folder
    // goes.
    support::TemporaryFolder home;
    const std::filesystem::path data = home.path() / "harvelle";
    std::string program = builtProgram("harvelle");
    std::optional<Process> screen;
};

// The starting values describe a process whose stat file cannot be read.
struct ProcessState {
    char state = 'X'; ///< 'Z' for one that has ended and waits to be collected, 'X' for one that is gone
    pid_t parent = 0;
};

// The line in /proc reads "id (name) state parent ...", and a name may itself hold spaces and
// brackets. So reading starts after the last ')': in "42 (a) b) S 7" the last bracket follows the
// b, two characters on stands the S, and the parent is 7.
ProcessState stateOf(const std::filesystem::path& process) {
    std::ifstream stat(process / "stat");
    std::string line;
    ProcessState found;
    if (std::getline(stat, line) && line.rfind(')') != std::string::npos)
        std::istringstream(line.substr(line.rfind(')') + 2)) >> found.state >> found.parent;
    return found;
}

// A process that has ended but has not been collected still has its entry in /proc, so the state
// decides and not the entry.
bool isRunning(pid_t id) {
    const char state = stateOf("/proc/" + std::to_string(id)).state;
    return state != 'Z' && state != 'X';
}

/// The processes that `parent` has started and that have not ended.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const ProcessState process = stateOf(entry.path());
        // An entry such as /proc/meminfo has no stat line below it and stays 'X', so it does not
        // reach std::stoi, which would throw on its name.
        if (process.parent == parent && process.state != 'Z' && process.state != 'X')
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

// Watches standard error, where `logged` watches the file. Tests that wait here for words such as
// "Time elapsed" start the game with --verbose.
bool logs(const Process& game, const std::string& words) {
    return eventually([&] { return game.errors().find(words) != std::string::npos; });
}

// The empty environment leaves neither a display nor a video driver, so an answer with exit code 0
// shows that these options need neither.
TEST_F(Program, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, words] : {std::pair{"--help", "--data-dir"}, {"--version", "Harvelle 1."}}) {
        Process game(command({}, {option}));
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_THAT(game.output(), HasSubstr(words));
    }
}

TEST_F(Program, BadInputGivesOneClearLine) {
    expectRefusal({"--colour"}, "--colour");
    // In turn: no height, a width of 0, a negative height, something after the height, a width too
    // large for 32 bits, and no number.
    for (const char* size : {"1280", "0x800", "1280x-800", "1280x800x2", "99999999999x800", "big"})
        expectRefusal({"--size", size}, "bad size");
    expectRefusal({"--settings", home.path() / "absent.json"}, "cannot read the settings file");
    expectRefusal({"--settings", home.write("broken.json", "{")}, "broken.json is broken");
    const std::filesystem::path pipe = home.path() / "settings.pipe";
    // Opening a pipe for reading blocks while it has no writer, and /dev/zero has no end. A
    // program that read either without looking at the kind of file would hang instead of refusing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    expectRefusal({"--settings", pipe}, "the settings file " + pipe.string() + " is not a regular file");
    expectRefusal({"--settings", "/dev/zero"}, "/dev/zero is not a regular file");
    // A plain file stands where the folder should be.
    expectRefusal({"--data-dir", home.write("file", "")}, "cannot use the data folder");
    expectRefusal({}, "no display", {"SDL_VIDEODRIVER=x11"});
    {
        // The test itself holds the folder here. The block ends that hold before the next check,
        // which expects another reason.
        const platform::desktop::DataFolder held(data);
        expectRefusal({}, "already running");
    }
    // The program is copied without its media. expectRefusal goes by the member `program`, so from
    // the assignment on it runs the copy.
    create_directory(home.path() / "bin");
    copy_file(program, home.path() / "bin/harvelle");
    program = home.path() / "bin/harvelle";
    expectRefusal({}, "the media are missing");
}

// SDL has the desktop's zenity show the box where it is installed; a stand-in tells what it was asked.
TEST_F(Program, WhatEndsTheStartIsShownInABoxUnlessStandardErrorIsWatched) {
    const std::filesystem::path zenity =
        home.write("bin/zenity", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/asked\"\n");
    permissions(zenity, std::filesystem::perms::owner_all);
    const std::string path = "PATH=" + zenity.parent_path().string() + ":" + std::getenv("PATH");
    const std::string file = home.write("file", "");
    // The verbose round has to come first: it expects that "asked" does not exist, and the quiet
    // round creates it.
    for (const bool verbose : {true, false}) {
        SCOPED_TRACE(verbose);
        Arguments arguments{"--data-dir", file};
        if (verbose)
            arguments.emplace_back("--verbose");
        Process game(command({path}, arguments));
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.errors(), testing::MatchesRegex("harvelle: cannot use the data folder [^\n]+\n"));
        const std::optional<std::string> asked =
            platform::desktop::readFile(zenity.parent_path() / "asked", 1000);
        if (verbose)
            EXPECT_FALSE(asked);
        else
            EXPECT_THAT(asked.value_or(""),
                        HasSubstr("Harvelle\n--text\ncannot use the data folder " + file));
    }
}

// Without zenity SDL draws the box itself, in a font of the X server's own, which the game's packages bring.
TEST_F(Program, WhatEndsTheStartIsShownInABoxWithoutZenityToo) {
    const std::string display = startScreen();
    // With this empty folder as its whole path the game finds no zenity. The game itself still
    // starts, because `program` is an absolute path.
    create_directory(home.path() / "empty");
    Process game(command({display, "PATH=" + (home.path() / "empty").string()},
                         {"--data-dir", home.write("file", "")}));
    // The box waits until the player has read it.
    onWindow(display, {"mousemove", "--window", "%1", "5", "5", "key", "Return"});
    // This waits for the game, which ends once the Return key has closed the box.
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.errors(), testing::MatchesRegex("harvelle: cannot use the data folder [^\n]+\n"));
}

TEST_F(Program, ALevelOrLanguageFileThatIsNoRegularFileEndsTheGameInOneLine) {
    // The copy runs from home/bin, so it looks for its media in home/share/harvelle/media, where
    // the test can spoil one file.
    const std::filesystem::path media = home.path() / "share/harvelle/media";
    create_directories(media.parent_path());
    create_directory(home.path() / "bin");
    copy_file(program, home.path() / "bin/harvelle");
    program = home.path() / "bin/harvelle";
    // builtProgram is asked again because `program` now names the copy. Two steps up from a
    // program at /x/bin/harvelle is /x, which gives /x/share/harvelle/media.
    const std::filesystem::path built =
        std::filesystem::path(builtProgram("harvelle")).parent_path().parent_path() / "share/harvelle/media";
    // Between rounds remove_all deletes the links themselves and does not follow them, so the
    // built media stay whole.
    for (const std::filesystem::path file : {"lang/en.txt", "levels/level1.xml"}) {
        // The other folders are links to the built media; the one that holds the file is a copy.
        remove_all(media);
        create_directory(media);
        for (const auto& folder : std::filesystem::directory_iterator(built)) {
            if (folder.path().filename() == file.parent_path())
                copy(folder.path(), media / file.parent_path(), std::filesystem::copy_options::recursive);
            else
                create_directory_symlink(folder.path(), media / folder.path().filename());
        }
        // The file lies in the copied folder. Through a link this would delete the built one.
        remove(media / file);
        ASSERT_EQ(mkfifo((media / file).c_str(), 0600), 0);
        expectRefusal({"--size", "320x200"}, (media / file).string() + " is not a regular file",
                      {"SDL_VIDEODRIVER=offscreen"});
    }
}

TEST_F(Program, ASignalDeactivatesBeforeTheEnd) {
    for (const int number : {SIGINT, SIGTERM}) {
        // Each round starts without a folder, so a time stamp from the first cannot satisfy the
        // second.
        remove_all(data);
        Process game(command({"SDL_VIDEODRIVER=offscreen"}, {"--verbose", "--size", "320x200"}));
        // The signal waits until the game is under way, so that there is something to deactivate.
        ASSERT_TRUE(logs(game, "Time elapsed")) << game.errors();
        game.signal(number);
        // A game killed by the signal itself would give no exit code here, so 0 shows that it
        // ended on its own terms.
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
        EXPECT_TRUE(stored("timestamp").is_number());
    }
}

TEST_F(Program, HostilePagesNeitherHoldUpTheLoadingNorTheEnd) {
    using Page = support::HostileServer::Page;
    support::HostileServer server;
    // Doubled braces stand for single ones in the format string. The two single pairs take the
    // server's port and the address of its video ads.
    const std::string settings = home.write(
        "settings.json", fmt::format(R"({{"requestTimeout": 2, "device": {{"manufacturer": "Android"}},
                        "adServer": {{"host": "127.0.0.1", "port": {}, "pageZone": "page", "buttonZone": "button"}},
                        "videoAds": {{"address": "{}", "other": {{"appId": "a", "prerollZone": "p",
                            "levelZone0": "l", "levelZone1": "l", "levelZone2": "l", "levelZone3": "l"}}}}}})",
                                     server.port(), server.settings().videoAds.address));
    // Pages that keep their programs at work for the whole budget, then pages that are still at work as the
    // game ends, and whose programs end with it.
    for (const auto& [delivery, button, video] :
         {std::tuple{Page::slowStyles, Page::hugePictures, Page::costlyStyles},
          {Page::manyProperties, Page::endlessScans, Page::endlessScans}}) {
        // As above, the time stamp checked at the end must come from this round.
        remove_all(data);
        server.serve(delivery, button, video);
        Process game(command({"SDL_VIDEODRIVER=offscreen"},
                             {"--verbose", "--size", "320x200", "--settings", settings}));
        ASSERT_TRUE(logs(game, "Game: done")) << game.errors();
        // The pages' programs are noted while the game still runs. Once it has ended they have
        // another parent, and childrenOf could not find them.
        std::vector<pid_t> pages;
        // The condition fills `pages` at each try, so the list that ends the wait is the one
        // checked after the game's end.
        if (video == Page::endlessScans) {
            // Their programs work for their whole budget once they run, and the game ends while they do.
            EXPECT_TRUE(eventually([&] { return !(pages = childrenOf(game.id())).empty(); }))
                << game.errors();
        } else {
            ASSERT_TRUE(logs(game, "The pre-roll is done")) << game.errors();
            // The button's page and its pictures may still be on their way.
            pages = childrenOf(game.id());
        }
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
        EXPECT_TRUE(stored("timestamp").is_number());
        // The programs may take a moment to go after the game has, so each one is given time. In
        // the first round the list may be empty.
        for (const pid_t page : pages)
            EXPECT_TRUE(eventually([&] { return !isRunning(page); })) << page;
    }
}

// The silent device opens beside the start; should it fail too, the start still ends with the reason.
TEST_F(Program, ASoundDeviceThatCannotOpenEndsTheStartWithTheReason) {
    // The preloaded library makes opening a sound device fail. It is loaded ahead of the address
    // sanitizer's runtime, which in a checked build would refuse to start over that order without
    // the last setting.
    Process game(command({"SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" HARVELLE_NO_SOUND_DEVICE,
                          "ASAN_OPTIONS=verify_asan_link_order=0"},
                         {"--size", "320x200"}));
    EXPECT_EQ(game.exitCode(), 1) << game.errors();
    EXPECT_THAT(game.errors(),
                HasSubstr("harvelle: cannot start the mixer: there is no sound device here\n"));
    // The C++ runtime prints "terminate called ..." for an exception that nobody catches, for
    // instance one that leaves a thread.
    EXPECT_THAT(game.errors(), testing::Not(HasSubstr("terminate")));
}

TEST_F(Program, APipeInPlaceOfTheLogIsLeftAloneAndTheGamePlaysOn) {
    // The pipe must be in place before the game starts, so the folder is made here and not by the
    // game.
    create_directory(data);
    ASSERT_EQ(mkfifo((data / "harvelle.log").c_str(), 0600), 0);
    Process game(command({"SDL_VIDEODRIVER=offscreen"}, {"--size", "320x200"}));
    // The game runs without --verbose, so this line has to reach standard error in a quiet run
    // too.
    ASSERT_TRUE(logs(game, "harvelle: " + (data / "harvelle.log").string() +
                               " is not a regular file; this run keeps no log"));
    // With no log to follow, the store's file tells that the game has come far enough to be ended.
    ASSERT_TRUE(
        eventually([&] { return exists(data / (std::string(harvelle::SharedUtil::SO_NAME) + ".db")); }));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_TRUE(stored("timestamp").is_number());
    // The pipe must be neither replaced by a file nor removed.
    EXPECT_TRUE(std::filesystem::is_fifo(data / "harvelle.log"));
}

// The rehearsal runs inside the test, through the driver. The shipped program then gets the same
// clicks from outside, in a real window on the test's X server.
TEST_F(Program, IsPlayedWithMouseAndKeysInAResizedWindow) {
    // A rehearsal tells where the buttons are, and leaves a store that opens on the map.
    playtest::Driver rehearsal({.store = {{"levelsCompleted", 1}}});
    rehearsal.start();
    rehearsal.wait(2s);
    // If a button is not on screen, value() throws and the test ends here, before a click could go
    // astray.
    const Point sound = rehearsal.find("button_sound_on_hud").value().bounds.center();
    rehearsal.back();
    rehearsal.wait(2s);
    const Point yes = rehearsal.find("Yes").value().bounds.center();
    create_directory(data);
    // The values are written to the folder before the game starts, so that it opens on the same
    // screen as the rehearsal.
    for (const auto& [key, value] : rehearsal.store().values())
        stores().open(harvelle::SharedUtil::SO_NAME).set(key, value);

    const std::string display = startScreen();
    // At 640 x 600 the stage is half its size, under a bar of 100 pixels.
    const auto click = [&](Point point) {
        // The stage point (400, 300) becomes (200, 250) in the window: 400 / 2 across, 300 / 2 +
        // 100 down.
        onWindow(display, {"mousemove", "--window", "%1", std::to_string(static_cast<int>(point.x / 2)),
                           std::to_string(static_cast<int>(point.y / 2 + 100)), "click", "1"});
    };

    Process game(command({display}, {"--verbose"}));
    ASSERT_TRUE(logs(game, "Game: done")) << game.errors();
    // The window gets the focus for the sake of the Escape key below, which is sent without naming
    // a window and so goes to the one that has the focus.
    onWindow(display,
             {"windowsize", "--sync", "%1", "640", "600", "windowfocus", "--sync", "%1", "sleep", "2"});
    click(sound);
    ASSERT_TRUE(logs(game, "Set music OFF")) << game.errors();

    EXPECT_EQ(Process({display, "xdotool", "key", "Escape"}).exitCode(), 0);
    // The sleep gives the question time to appear, since a click that came before it would miss
    // "Yes".
    onWindow(display, {"sleep", "6"});
    click(yes);
    // No signal was sent, so the game has ended by the player's answer alone.
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_EQ(stored("soundOnOff"), false);
}

// Hiding the window sends the game to the background, which saves the time stamp.
TEST_F(Program, AFolderMadeAgainDuringPlayIsHeldAsAtTheStartAndTheLogGoesOnInIt) {
    // Hiding needs a real window, so this test runs on an X server and not on the offscreen
    // driver.
    const std::string display = startScreen();
    Process game(command({display}, {}));
    ASSERT_TRUE(logged("Game: done")) << game.errors();
    // The folder goes while the game runs, and with it the log. What `logged` finds from here on
    // was written to a new file at the same path.
    remove_all(data);
    onWindow(display, {"windowunmap", "--sync", "%1"});
    ASSERT_TRUE(logged("all progress has been saved anew")) << game.errors();
    // A second copy is turned away, which shows that the running game holds the new folder and not
    // just the deleted one.
    expectRefusal({}, "another copy is already running on the data folder " + data.string());

    onWindow(display, {"windowmap", "--sync", "%1"});
    ASSERT_TRUE(logged("Time elapsed")) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    // The note must be the very first line of the new log.
    EXPECT_THAT(platform::desktop::readFile(data / "harvelle.log").value_or(""),
                testing::StartsWith("the log goes on here in the middle of a run, after the saved game in " +
                                    data.string() + " was deleted or moved away\n"));
    EXPECT_TRUE(stored("timestamp").is_number());
}

TEST_F(Program, AFolderThatAnotherCopyHasStartedInMeanwhileIsLeftToIt) {
    create_directory(data);
    // The value marks the first game's progress, so that the end of the test can tell whose store
    // lies in the folder.
    stores().open(harvelle::SharedUtil::SO_NAME).set("levelsCompleted", 5);
    const std::string display = startScreen();
    Process game(command({display}, {}));
    ASSERT_TRUE(logged("Game: done")) << game.errors();
    remove_all(data);
    // Both games get the same data home, so the second makes its folder where the first one's was
    // deleted.
    Process other(command({"SDL_VIDEODRIVER=offscreen"}, {"--size", "320x200"}));
    // `logged` goes by path, so this is the second game's log. The first one's went with its
    // folder.
    ASSERT_TRUE(logged("Game: done")) << other.errors();

    onWindow(display, {"windowunmap", "--sync", "%1"});
    // The first game's words are looked for on standard error, as the log at this path belongs to
    // the other copy.
    ASSERT_TRUE(logs(game, "another copy of the game has started in its folder")) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    other.signal(SIGTERM);
    EXPECT_EQ(other.exitCode(), 0) << other.errors();
    // A 5 here would mean that the first game had saved its progress into the folder of the
    // second.
    EXPECT_TRUE(stored("levelsCompleted").is_null());
    EXPECT_THAT(platform::desktop::readFile(data / "harvelle.log").value_or(""),
                testing::Not(HasSubstr("in the middle of a run")));
}

} // namespace
