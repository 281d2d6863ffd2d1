/*
 * Runs the whole game without a window on a clock that moves only when told to. Nearly everything
 * passes through step, which advances the clock by a frame, lets the application work and then
 * runs every registered check, so a fault surfaces in the step that caused it. Touches are given
 * in stage units and turned into pixels on the way. Calls that need a live game throw a Failure
 * when there is none; the stores and the clock outlast the application, which is what makes a
 * restart meaningful.
 */
#include "playtest/Driver.h"

#include "Game.h"
#include "Harvelle.h"
#include "core/controllers/LevelController.h"
#include "core/util/SharedUtil.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlImages.h"
#include "playtest/BoardChecks.h"
#include "playtest/GameChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using harvelle::Game;
using platform::FRAME;
using platform::TouchPhase;

// Rounds to the nearest whole frame, so a time below half a frame gives no step at all.
long stepsIn(Seconds time) {
    return std::lround(time / FRAME);
}

// Labels may be broken over several lines; with spaces for the breaks they can be compared with
// words written in one line.
std::string onOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

Driver::Driver(const Options& options) : TestDevice(options.device) {
    files.texts = options.files;
    files.mediaFolders.insert(files.mediaFolders.end(), options.media.begin(), options.media.end());
    watch(BoardChecks());
    watch(StoreChecks());
    watch(DeadEndCheck(*this));
    if (!options.allowMissingMedia)
        watch([this] {
            if (!log.missingMedia.empty())
                throw Failure(fmt::format("missing: {}", fmt::join(log.missingMedia, ", ")));
        });

    // The values are written only after a first run has been closed, so nothing that the game
    // stores while starting or quitting can overwrite them. That run's log lines are dropped, so a
    // test begins with an empty log.
    if (!options.store.empty()) {
        launch();
        quit();
        log.lines.clear();
        for (const auto& [key, value] : options.store)
            store().set(key, value);
    }
}

Driver::~Driver() = default;

void Driver::start() {
    launch();
    waitUntil([] { return Game::getInstance().loaded(); }, 60s, "the end of loading");
}

void Driver::launch() {
    if (running())
        throw Failure("the game is already running");
    system.exited = false;
    application_ = std::make_unique<harvelle::Harvelle>(device());
    application_->activate();
}

// Closes the game in an orderly way: it hears of its deactivation before it is destroyed. kill
// leaves that out, like a process that is ended from outside.
void Driver::quit() {
    application().deactivate();
    kill();
}

void Driver::kill() {
    application_.reset();
}

void Driver::restart(Seconds closedFor) {
    if (running())
        quit();
    // Time passes with no application alive, so no step is made and no check runs during the gap.
    pass(closedFor);
    start();
}

void Driver::level(int number) {
    play(number, false);
}

void Driver::bonus(int number) {
    play(number, true);
}

void Driver::play(int number, bool isBonus) {
    requireRunning();
    // The level is handed to the Game only once loading has ended, so call start rather than
    // launch before this.
    if (!Game::getInstance().loaded())
        throw Failure("the game is still loading");
    auto level = harvelle::LevelController::getLevel(number, isBonus);
    if (!level)
        throw Failure(fmt::format("{} {} is missing or broken", isBonus ? "bonus level" : "level", number));
    Game::getInstance().play(std::move(level));
}

void Driver::requireRunning() const {
    if (!running())
        throw Failure("the game has not been started");
}

void Driver::pass(Seconds time) {
    clock.advance(time);
    elapsed_ += time;
}

// The clock moves first, so the application already sees the new time in its step. The checks come
// last and judge the finished state; one that throws keeps those after it from running.
void Driver::step() {
    pass(FRAME);
    application().step();
    for (const auto& check : checks_)
        check();
}

void Driver::wait(Seconds time) {
    for (long left = stepsIn(time); left > 0; --left)
        step();
}

void Driver::waitUntil(const std::function<bool()>& done, Seconds limit, std::string_view what) {
    // The condition is tested before each step and once more after the last. A limit of 3 steps
    // allows 4 tests, and a condition that already holds costs no time.
    for (long left = stepsIn(limit); !done(); --left) {
        if (left <= 0)
            throw Failure(fmt::format("waited {} s in vain for {}", limit.count(), what));
        step();
    }
}

void Driver::waitFor(std::string_view words, Seconds limit) {
    waitUntil([&] { return sees(words); }, limit, fmt::format("\"{}\"", words));
}

// Stands for time in the background: the application idles instead of stepping, so no check runs
// until it is active again. 2.5 s pass as slices of 1, 1 and 0.5 s.
void Driver::away(Seconds time) {
    application().deactivate();
    // In slices, so that a timer that looks at the clock sees the time at which it was due.
    while (time > 0s) {
        const Seconds slice = std::min<Seconds>(time, 1s);
        time -= slice;
        pass(slice);
        application().idle(slice);
    }
    application().activate();
}

void Driver::touch(TouchPhase phase, Point point) {
    requireRunning();
    const Point pixel = stageToScreen().apply(point);
    application_->touch(phase, pixel.x, pixel.y);
}

// The step between the two touches lets the game handle the press before the release arrives.
void Driver::tap(Point point) {
    touch(TouchPhase::began, point);
    step();
    touch(TouchPhase::ended, point);
    step();
}

void Driver::drag(Point from, Point to, Seconds duration) {
    touch(TouchPhase::began, from);
    // At least one step, so that even a drag of no duration has a move between press and release.
    // With 4 steps the finger is a quarter, half, three quarters and all of the way along, so the
    // last move lies exactly on the target.
    const long steps = std::max(stepsIn(duration), 1L);
    for (long i = 1; i <= steps; ++i) {
        step();
        touch(TouchPhase::moved, from + (to - from) * (static_cast<double>(i) / static_cast<double>(steps)));
    }
    touch(TouchPhase::ended, to);
    step();
}

void Driver::press(std::string_view words) {
    const std::optional<Sight> sight = find(words);
    if (!sight)
        throw Failure(fmt::format("nothing on screen is called \"{}\"", words));
    // Taps the middle of the words' bounds without asking whether something covers them; the touch
    // then goes to whatever lies there.
    tap(sight->bounds.center());
}

bool Driver::key(platform::Key key) {
    const bool byDefault = application().key(key);
    step();
    return byDefault;
}

// The device loses its context first, and only then is the application told to deal with the new
// one.
void Driver::loseContext() {
    TestDevice::loseContext();
    application().contextRecreated();
}

void Driver::shot(const std::filesystem::path& file) {
    // Steps do not draw, so the current state has to be drawn before the pixels are read back.
    application().draw();
    platform::desktop::savePng(glRenderer().readBack(), file);
}

void Driver::drawEvery(Seconds period) {
    // The counter lives in the closure, so each call of drawEvery keeps its own rhythm. The first
    // frame is drawn after one full period, not at once.
    watch([this, every = stepsIn(period), steps = 0L]() mutable {
        if (++steps % every != 0)
            return;
        application().draw();
        // No window takes the frames, and the driver would queue them up.
        if (drawn())
            glRenderer().finish();
    });
}

std::vector<Sight> Driver::sights() const {
    requireRunning();
    return lookAtScreen();
}

std::optional<Sight> Driver::find(std::string_view words) const {
    const std::vector<Sight> all = sights();
    const std::string wanted = onOneLine(words);
    // Searches from the back, so that of several sights with the same words the last one is taken.
    const auto topmost = std::find_if(all.rbegin(), all.rend(),
                                      [&](const Sight& sight) { return onOneLine(sight.words) == wanted; });
    return topmost == all.rend() ? std::nullopt : std::optional(*topmost);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    // The list is this call's own copy, so the words can be moved out of it.
    for (Sight& sight : sights())
        if (sight.isText)
            texts.push_back(std::move(sight.words));
    return texts;
}

harvelle::ScreenId Driver::screen() const {
    requireRunning();
    return Game::getInstance().screen();
}

// Needs no running game, so values can be set before a start or read after a quit.
platform::MemoryStore& Driver::store() {
    return stores.open(harvelle::SharedUtil::SO_NAME);
}

// The checked way to the application: callers that use it need no test of their own, while those
// that use application_ directly must call requireRunning first.
platform::Application& Driver::application() const {
    requireRunning();
    return *application_;
}

} // namespace playtest
