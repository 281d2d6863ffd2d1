/*
 * Runs the desktop layer against real pipes, links, threads and sounds and checks what comes back.
 * Files are made in a temporary folder of the test that needs them, so none passes from one test
 * to another. Worker jobs start with run on one side and end with deliver on the other, where both
 * completions and exceptions come out. The mixer tests take the sound driver away from SDL first,
 * then check channel handles and compare decoded bytes with those of SDL_mixer.
 */
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FileLog.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/ThreadWorkers.h"
#include "support/Fakes.h"
#include "support/TemporaryFolder.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <span>
#include <sstream>

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

TEST(DesktopSystem, OpensOnlyWebAndStoreAddresses) {
    for (const char* address : {"https://example.org/a?b=c", "http://example.org", "market://details?id=a"})
        EXPECT_TRUE(isSafeAddress(address)) << address;
    for (const char* address : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help",
                                "javascript:alert(1)", " https://a", "https://a --option", "https://a\nb"})
        EXPECT_FALSE(isSafeAddress(address)) << address;
}

TEST(DesktopSystem, AnAddressInTheLogStaysOnItsLine) {
    // Quotes and backslashes are escaped too, so a typed \x0a comes out as \\x0a and cannot be
    // taken for an escaped line break. Bytes above 0x7f pass unchanged, which keeps UTF-8
    // readable. The length 7 must be given because the text begins with a null byte.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://a/b?c=d", "https://a/b?c=d"},
        {"x\nharvelle: forged\r\n", "x\\x0aharvelle: forged\\x0d\\x0a"},
        {std::string("\0\t\x1b[2J\x7f", 7), "\\x00\\x09\\x1b[2J\\x7f"},
        {R"(a"b\x0a)", R"(a\"b\\x0a)"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& [address, logged] : cases)
        EXPECT_EQ(escaped(address), logged) << address;
}

TEST(FileLog, StaysBoundedOverManyRunsAndKeepsTheLatestLines) {
    const support::TemporaryFolder folder;
    // Every run opens the log anew, so the bound of 100 has to count what earlier runs left. Runs
    // 88 to 99 take 12 lines of 7 bytes, 84 in all, and both ends of that stretch must survive.
    for (int run = 0; run < 100; ++run) {
        FileLog log(folder.path() / "log", 100);
        log.write("run " + std::to_string(run));
    }
    const std::string kept =
        readFile(folder.path() / "log.old").value() + readFile(folder.path() / "log").value();
    EXPECT_LE(kept.size(), 200);
    EXPECT_THAT(kept, testing::AllOf(testing::HasSubstr("run 88\n"), testing::EndsWith("run 99\n")));
}

TEST(FileLog, GoesOnInTheFileThatIsNowAtItsPathAndSaysWhyThere) {
    const support::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    create_directory(data);
    FileLog log(data / "log", 100);
    log.write("before");
    // The path still leads to the open file, so nothing happens and the reason is not written.
    log.followPath("not needed");
    // An open file moves along with its folder, so without followPath the next line would land in
    // moved/log.
    rename(data, folder.path() / "moved");
    create_directory(data);
    log.followPath("made again");
    log.write("after");
    EXPECT_EQ(readFile(data / "log"), "made again\nafter\n");
    EXPECT_EQ(readFile(folder.path() / "moved/log"), "before\n");
    // The bound counts the new file, not the old one.
    for (int line = 0; line < 20; ++line)
        log.write("line " + std::to_string(line));
    EXPECT_LE(readFile(data / "log").value().size(), 100);
    EXPECT_THAT(readFile(data / "log.old").value(), testing::StartsWith("made again\nafter\n"));
}

TEST(FileLog, RefusesAPipeADeviceOrAFolderAtOnceAndTellsWhy) {
    const support::TemporaryFolder folder;
    // Opening a pipe for writing normally blocks until a reader comes, so a log that did so would
    // hang here.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", folder.path() / "nowhere");
    std::filesystem::create_directory(folder.path() / "folder");
    for (const char* name : {"pipe", "nowhere", "folder"}) {
        FileLog log(folder.path() / name);
        log.write("lost");
        EXPECT_FALSE(log.enabled()) << name;
        EXPECT_EQ(log.trouble(), (folder.path() / name).string() + " is not a regular file");
    }
    // A missing parent folder is told in the system's own words.
    EXPECT_THAT(FileLog(folder.path() / "absent/log").trouble(), testing::HasSubstr("No such file"));
}

TEST(ThreadWorkers, CompletionsAndErrorsArriveOnTheDeliveringThread) {
    ThreadWorkers workers;
    int completions = 0;
    int errors = 0;
    const auto gameThread = std::this_thread::get_id();
    for (int i = 0; i < 50; ++i)
        workers.run([&, i]() -> Workers::Completion {
            // The exception is thrown on a worker and must come out of deliver, without costing
            // the other 49 jobs their completions.
            if (i == 7)
                throw std::runtime_error("broken file");
            // Runs inside deliver, so a plain int is enough. It adds 1 on the thread that began
            // the test and 0 on another.
            return [&] { completions += std::this_thread::get_id() == gameThread; };
        });
    // The limit of 30,000 naps turns a lost completion into a failure instead of an endless loop.
    for (int naps = 0; completions + errors < 50 && naps < 30'000; ++naps) {
        std::this_thread::sleep_for(1ms);
        try {
            workers.deliver();
        } catch (const std::runtime_error&) {
            ++errors;
        }
    }
    EXPECT_EQ(completions, 49);
    EXPECT_EQ(errors, 1);
}

TEST(ReadFile, TakesOnlyRegularFilesOfASensibleSizeAndRefusesTheRestAtOnce) {
    const support::TemporaryFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // This device never ends, so reading it before checking its kind would not stop by itself.
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zeros");
    std::filesystem::create_symlink(folder.write("ten", "0123456789"), folder.path() / "link to ten");
    folder.write("eleven", "0123456789A");

    // Folds the three outcomes, contents, no file and an exception, into one text that the table
    // can compare.
    const auto outcome = [&](const std::string& name) {
        try {
            return readFile(folder.path() / name, 10).value_or("(nothing)");
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
    };
    const std::pair<std::string, std::string> cases[]{
        {"ten", "0123456789"},
        {"link to ten", "0123456789"},
        {"absent", "(nothing)"},
        {"pipe", (folder.path() / "pipe").string() + " is not a regular file"},
        {"zeros", (folder.path() / "zeros").string() + " is not a regular file"},
        {".", (folder.path() / ".").string() + " is not a regular file"},
        {"eleven", (folder.path() / "eleven").string() + " is larger than 10 bytes"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(outcome(name), expected) << name;
    // Files that tell their size as 0 are read to their end.
    EXPECT_THAT(readFile("/proc/self/status").value(), testing::HasSubstr("Pid:"));
}

TEST(ThreadWorkers, CancellingWaitsForARunningJobAndDropsItsCompletion) {
    // The latch and the flag are declared before the workers and so outlive them.
    std::latch begun(1);
    std::atomic<bool> ended = false;
    ThreadWorkers workers;
    workers.run([&] {
        begun.count_down();
        std::this_thread::sleep_for(50ms);
        ended = true;
        return [] { ADD_FAILURE(); };
    });
    // Without this wait the job might be cancelled before it began, and ended would stay false.
    begun.wait();
    workers.cancelAll();
    EXPECT_TRUE(ended);
    workers.deliver();
}

TEST(Mixer, PlaysWithoutASoundDeviceAndNeverMistakesAnOldChannelForANewOne) {
    // The override priority beats an SDL_AUDIODRIVER variable in the environment, so a real device
    // cannot be opened by chance.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
    const FolderFiles files(findResources());
    support::RecordingLog log;
    Mixer mixer(files, log);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("silence")));
    EXPECT_FALSE(mixer.load("media/lang/en.txt"));
    EXPECT_FALSE(mixer.load("media/nothing.ogg"));

    const auto click = mixer.load("media/audio/sounds/click.ogg");
    const Channel old = mixer.play(click, 100'000, {}).value();
    mixer.stop(old);
    const Channel current = mixer.play(click, 100'000, {}).value();
    // The old handle is stopped a second time, after its channel may have been given to the new
    // sound, which must play on.
    mixer.stop(old);
    EXPECT_FALSE(mixer.isPlaying(old));
    EXPECT_TRUE(mixer.isPlaying(current));
}

// The mixer decodes the game's sounds itself, on many threads at once; a player must hear what SDL_mixer
// would have made of them. A sound in another format is still SDL_mixer's to convert.
TEST(Mixer, DecodesVorbisAsSdlMixerDoesAndLeavesOtherFormatsToIt) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
    const FolderFiles files(findResources());
    support::RecordingLog log;
    Mixer mixer(files, log);
    ASSERT_TRUE(mixer.load("media/audio/sounds/click.ogg")); // which waits for the device
    SDL_AudioSpec format{};
    int channels = 0;
    // Both decoders have to aim at the format the mixer really opened, so it is asked for and not
    // assumed.
    ASSERT_TRUE(Mix_QuerySpec(&format.freq, &format.format, &channels));
    format.channels = static_cast<Uint8>(channels);
    // SDL_RWFromConstMem reads the string in place, so the string must live through the call. The
    // final 1 has SDL_mixer close the stream.
    const auto sdlMixers = [](const std::string& file) {
        return Owned<Mix_Chunk, Mix_FreeChunk>(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    };

    for (const char* path : {"media/audio/sounds/click.ogg", "media/audio/music/win.ogg"}) {
        const std::string file = files.read(path).value();
        const auto ours = decodeVorbis(file, format);
        const auto theirs = sdlMixers(file);
        ASSERT_TRUE(ours && theirs) << path;
        EXPECT_TRUE(std::ranges::equal(*ours, std::span(theirs->abuf, theirs->alen))) << path;
    }

    std::ostringstream mono;
    mono << std::ifstream(HARVELLE_TEST_FILES "/mono-22050.ogg", std::ios::binary).rdbuf();
    const std::string click = files.read("media/audio/sounds/click.ogg").value();
    // A whole Vorbis file of another rate and channel count, a bare signature, a file cut at 200
    // bytes and another container must each give nothing.
    for (const std::string& file :
         {mono.str(), std::string("OggS"), click.substr(0, 200), std::string("RIFF")})
        EXPECT_FALSE(decodeVorbis(file, format)) << file.size();
    EXPECT_TRUE(sdlMixers(mono.str()));
}

} // namespace
} // namespace platform::desktop
