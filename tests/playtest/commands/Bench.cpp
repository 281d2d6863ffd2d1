/*
 * Times four scenes frame by frame, then a long undrawn play or, on request, start-ups against
 * hostile web pages, and prints the results as lines of JSON. bench() hands a scene to measure(),
 * which plays it in a new Driver, once undrawn and once drawn, while a Stopwatch collects the
 * times. Steps taken through the Driver's own wait() or level() stay out of the figures, so a
 * scene first brings the game to the state it wants and then calls frame() or frames().
 */
#include "Game.h"
#include "platform/desktop/GlRenderer.h"
#include "playtest/MapPlay.h"
#include "playtest/TextBoard.h"
#include "playtest/commands/Command.h"
#include "support/HostileServer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <optional>
#include <thread>

namespace playtest {
namespace {

using nlohmann::ordered_json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int BUSIEST_LEVEL = 100;
// optionsFor() puts FULL_BOARD in place of this level's file, so heaviest() must open this level
// to find the horseshoe and the wheel.
constexpr int DRAWN_LEVEL = 2;
constexpr int STILL_FRAMES = 300;
constexpr Seconds GOALS_TIME = 5s;
constexpr Seconds UNDRAWN_PLAY = 1h;

/// Nine columns by eight rows, with the horseshoe and the wheel side by side in the middle.
const TextLevel FULL_BOARD{.board = "1 2 3 4 5 6 1 2 3 / 3 4 5 6 1 2 3 4 5 / 5 6 1 2 3 4 5 6 1 / "
                                    "2 1 4 H 3w 6 2 3 4 / 3 4 5 6 2 3 5 4 5 / 1 6 3 1 3 4 5 6 3 / "
                                    "2 2 3 4 5 6 1 3 2 / 3 4 2 5 3 1 2 4 6",
                           .roofed = false,
                           .kinds = {1, 2, 3, 4, 5, 6}};
constexpr Swap HORSESHOE_WITH_WHEEL{{4, 3}, {4, 4}};

double rounded(double value) {
    return std::round(value * 100) / 100;
}

// Takes the nearest rank and does not interpolate: of 300 values, the 50th percentile has rank 150
// and is read at index 149, and the 100th is the largest. There must be at least one value, since
// rank 0 has no index and at() throws.
double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    const double rank = std::ceil(percent / 100 * static_cast<double>(values.size()));
    return rounded(values.at(static_cast<std::size_t>(rank) - 1));
}

Milliseconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// Of all threads.
Milliseconds processorTime() {
    return Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

/// Steps and draws a game, and keeps the time of every frame.
struct Stopwatch {
    // One entry for each frame in both lists, while the two numbers below keep the highest value
    // of any frame, not a sum.
    std::vector<double> frameMs;
    std::vector<double> processorMs;
    int drawCalls = 0;
    std::size_t textureBytes = 0;

    void frame(Driver& game) {
        // The game's clock moves by exactly one frame however long the work takes, so a slow
        // computer plays the same scene as a fast one.
        game.clock.advance(platform::FRAME);
        const Milliseconds processorBefore = processorTime();
        const Milliseconds start = now();
        game.application().step();
        game.application().draw();
        // Finishing inside the timed span makes the frame pay for its own drawing, which could
        // otherwise be left to a later frame.
        if (game.drawn())
            game.glRenderer().finish();
        frameMs.push_back((now() - start).count());
        processorMs.push_back((processorTime() - processorBefore).count());

        const platform::RenderStats stats = game.device().renderer.stats();
        drawCalls = std::max(drawCalls, stats.drawCalls);
        textureBytes = std::max(textureBytes, stats.textureBytes);
    }

    void frames(Driver& game, int count) {
        while (count-- > 0)
            frame(game);
    }
};

void map(Driver& game, Stopwatch& stopwatch) {
    game.wait(BOARD_TIME);
    stopwatch.frames(game, STILL_FRAMES);
}

void board(Driver& game, Stopwatch& stopwatch) {
    game.level(BUSIEST_LEVEL);
    // The goals are shown first and the pieces then come to rest, so that the frames measured are
    // those of a still board.
    game.wait(GOALS_TIME);
    settle(game);
    stopwatch.frames(game, STILL_FRAMES);
}

void heaviest(Driver& game, Stopwatch& stopwatch) {
    game.level(DRAWN_LEVEL);
    game.wait(GOALS_TIME);
    swipe(game, HORSESHOE_WITH_WHEEL);
    // A swipe that did nothing would leave the board settled and the loop below without a frame,
    // and percentile() cannot work on an empty list.
    if (isSettled())
        throw Failure("the horseshoe was not swapped with the wheel");
    while (!isSettled())
        stopwatch.frame(game);
}

void shop(Driver& game, Stopwatch& stopwatch) {
    game.wait(BOARD_TIME);
    game.press("shop_button");
    stopwatch.frames(game, STILL_FRAMES);
}

struct Scene {
    std::string name;
    void (*play)(Driver&, Stopwatch&);
};

// Both levels can be opened in a store with this progress, and the same seed gives the drawn and
// the undrawn run the same game.
Options optionsFor(std::uint64_t seed, bool drawn) {
    Options options = progress(BUSIEST_LEVEL);
    options.device.seed = seed;
    options.device.drawn = drawn;
    options.files = {{"media/levels/level" + std::to_string(DRAWN_LEVEL) + ".xml", FULL_BOARD.xml()}};
    return options;
}

/// A scene plays alike whether it is drawn or not. Undrawn, its frames take the game's own time alone.
Stopwatch measure(const Scene& scene, std::uint64_t seed, bool drawn) {
    Driver game(optionsFor(seed, drawn));
    game.start();
    Stopwatch stopwatch;
    scene.play(game, stopwatch);
    return stopwatch;
}

// Divides the game's time by the real time it took: an hour played in 20 seconds gives 180. The
// hour is checked only between levels, so the last level may run past it, which is why the
// division uses elapsed() and not UNDRAWN_PLAY.
double timesRealTime(std::uint64_t seed) {
    Driver game(optionsFor(seed, false));
    game.log.recording = false;
    game.start();
    platform::Random random(~seed);
    const Milliseconds start = now();
    while (game.elapsed() < UNDRAWN_PLAY) {
        game.level(BUSIEST_LEVEL);
        playToTheEnd(game, Player::greedy, random);
    }
    return std::round(game.elapsed() / (now() - start));
}

/// The game starts with every address at a hostile server, and runs in real time, which the server takes. It
/// reads its media on threads, as it does on a computer.
void hostilePages(std::uint64_t seed) {
    constexpr Seconds LOADING{6};
    // Paired with ALL_PAGES by index, so the two must keep the same order, and a name too many
    // would make at() throw.
    constexpr std::array NAMES{"slowStyles",     "costlyStyles", "deepBoxes", "manyRules", "hugePictures",
                               "manyProperties", "endlessScans", "endless",   "hangs",     "garbage"};
    support::HostileServer server;
    // The round at -1 leaves the server out and is printed as "pages-none", a yardstick for the
    // others.
    for (int kind = -1; kind < static_cast<int>(NAMES.size()); ++kind) {
        Options options{.device = {.seed = seed,
                                   .screen = {1280, 720},
                                   .manufacturer = "Android",
                                   .drawn = true,
                                   .threaded = true},
                        .store = {{"levelsCompleted", 2}}};
        if (kind >= 0) {
            server.serve(support::HostileServer::ALL_PAGES.at(kind));
            options.device.settings = server.settings();
        }
        Driver game(options);
        const auto launched = std::chrono::steady_clock::now();
        game.launch();
        Stopwatch stopwatch;
        Stopwatch loaded; // once the game's own loading is over
        std::optional<double> loadingMs;
        const auto start = std::chrono::steady_clock::now();
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(platform::FRAME);
        // Each frame has a fixed due time, counted from the start. After a slow frame, the sleep
        // returns at once for those already due, so the loop catches up and does not drift.
        for (auto next = start; next - start < LOADING; next += frame) {
            std::this_thread::sleep_until(next);
            (harvelle::Game::getInstance().loaded() ? loaded : stopwatch).frame(game);
            // Set at the first frame that finds the game loaded, and counted from before launch().
            // If loading outlasts the six seconds, it stays empty and is printed as null.
            if (!loadingMs && harvelle::Game::getInstance().loaded())
                loadingMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched)
                        .count();
        }
        std::cout << ordered_json{{"scene", std::string("pages-") + (kind < 0 ? "none" : NAMES.at(kind))},
                                  {"loadingFrames", stopwatch.frameMs.size()},
                                  {"loadingFrameMsMax", percentile(stopwatch.frameMs, 100)},
                                  {"loadingMs",
                                   loadingMs ? ordered_json(rounded(*loadingMs)) : ordered_json()},
                                  {"frames", loaded.frameMs.size()},
                                  {"frameMsP99", percentile(loaded.frameMs, 99)},
                                  {"frameMsMax", percentile(loaded.frameMs, 100)}}
                  << std::endl;
    }
}

// Prints a line for each scene as soon as it is done, with gameMsP99 from the undrawn run and the
// rest from the drawn one. The closing line has the highest texture use of the scenes that ran.
void bench(std::uint64_t seed, const std::string& only) {
    if (only == "pages")
        return hostilePages(seed);
    std::size_t textureBytes = 0;
    for (const Scene& scene : {Scene{"map", map}, {"board", board}, {"heaviest", heaviest}, {"shop", shop}}) {
        // An empty choice is a prefix of each name, so it lets all four scenes through.
        if (!scene.name.starts_with(only))
            continue;
        const Stopwatch own = measure(scene, seed, false);
        const Stopwatch whole = measure(scene, seed, true);
        textureBytes = std::max(textureBytes, whole.textureBytes);
        std::cout << ordered_json{{"scene", scene.name},
                                  {"frames", whole.frameMs.size()},
                                  {"gameMsP99", percentile(own.frameMs, 99)},
                                  {"frameMsP50", percentile(whole.frameMs, 50)},
                                  {"frameMsP99", percentile(whole.frameMs, 99)},
                                  {"processorMsP50", percentile(whole.processorMs, 50)},
                                  {"processorMsP99", percentile(whole.processorMs, 99)},
                                  {"drawCalls", whole.drawCalls}}
                  << std::endl;
    }
    std::cout << ordered_json{{"textureMiB", rounded(static_cast<double>(textureBytes) / (1 << 20))},
                              {"timesRealTime", timesRealTime(seed)}}
              << '\n';
}

Command::Action define(CLI::App& options) {
    // define() runs before the command line is parsed, so the action keeps the option itself and
    // reads its value only when it runs.
    const CLI::Option* only = options.add_option("--only", "The one scene to draw")
                                  ->check(CLI::IsMember({"map", "board", "heaviest", "shop", "pages"}));
    return [only](std::uint64_t& seed) { bench(seed, only->as<std::string>()); };
}

const Command BENCH("bench", "Time the drawing of four scenes, and play without drawing", define);

} // namespace
} // namespace playtest
