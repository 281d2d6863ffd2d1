/*
 * Drives the pacing of steps, the fitting of the picture and the event loop without a visible
 * window. The pacer and the letterbox are checked by arithmetic alone. For the loop, a recording
 * application holds a queue of SDL events and pushes the next one when drawn or left idle, so each
 * event is handled in a known state. The calls it notes down are then compared, in order, with the
 * expected list.
 */
#include "platform/desktop/MainLoop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, GivesSixtyStepsASecondAtAnyRefreshRate) {
    for (const int hertz : {24, 50, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        // A hundred seconds of pictures, for example 2400 at 24 Hz, must give 6000 steps. The
        // tolerance of 1 allows for rounding in the sum of fractions.
        for (int picture = 0; picture < 100 * hertz; ++picture)
            steps += pacer.advance(Seconds(1.0 / hertz)).steps;
        EXPECT_NEAR(steps, 6000, 1) << hertz;
    }
}

TEST(FramePacer, GivesAJitteringDisplayOneStepEachPicture) {
    FramePacer pacer;
    // Pictures come alternately 2 ms early and 2 ms late. Counting whole frames strictly would
    // give 0 steps for the first and sometimes 2 later.
    for (int picture = 0; picture < 100; ++picture)
        ASSERT_EQ(pacer.advance(FRAME + (picture % 2 ? 2ms : -2ms)).steps, 1);
}

TEST(FramePacer, AStallIsNotCaughtUpButItsTimeIsKept) {
    FramePacer pacer;
    const auto [steps, dropped] = pacer.advance(1h);
    EXPECT_EQ(steps, FramePacer::MAX_STEPS);
    // The steps made and the time dropped must add up to the whole hour, to within a frame.
    EXPECT_NEAR((dropped + steps * FRAME).count(), 3600, FRAME.count());
    EXPECT_EQ(pacer.advance(FRAME).steps, 1);
}

TEST(Letterbox, KeepsTheShapeAndCentres) {
    // The scales are 1920/1280 = 1.5 and 1000/800 = 1.25. The smaller one fits, giving 1600 by
    // 1000 with (1920 - 1600) / 2 = 160 left at each side.
    EXPECT_EQ(Letterbox::fit({1280, 800}, {1920, 1000}), (Letterbox{160, 0, 1600, 1000}));
    EXPECT_EQ(Letterbox::fit({1280, 800}, {640, 800}), (Letterbox{0, 200, 640, 400}));
}

/// Records what it is told, and has the next event sent whenever it is drawn or left idle in the background.
struct Recorder : Application {
    std::deque<SDL_Event> events;
    std::vector<std::string> calls;
    bool active = false;
    bool keepsKeys = true;

    void sendNext() {
        // An empty queue means the loop ran on past its last expected event. The assertion records
        // that and leaves this function only.
        ASSERT_FALSE(events.empty());
        SDL_PushEvent(&events.front());
        events.pop_front();
    }
    void setActive(bool now) {
        active = now;
        calls.emplace_back(now ? "activate" : "deactivate");
    }
    void step() override { EXPECT_TRUE(active); }
    void draw() override { sendNext(); }
    // While active, draw sends the events; sending here as well would use up two in one round.
    void idle(Seconds) override {
        if (!active)
            sendNext();
    }
    void touch(TouchPhase phase, double x, double y) override {
        calls.push_back(fmt::format("touch {} at {} {}", static_cast<int>(phase), x, y));
    }
    bool key(Key key) override {
        calls.emplace_back(key == Key::back ? "back" : "key");
        // True leaves the key to the loop, which ends on the back key but goes on after others.
        return !keepsKeys;
    }
    void activate() override { setActive(true); }
    void deactivate() override { setActive(false); }
    void contextRecreated() override { calls.emplace_back("context"); }
};

TEST(MainLoop, TurnsEventsIntoTouchesKeysAndTheLifeCycle) {
    const auto button = [](Uint32 type, Uint8 which) {
        return SDL_Event{.button = {.type = type, .button = which, .x = 10, .y = 20}};
    };
    const auto window = [](Uint8 kind) {
        return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
    };
    const auto escape = [](Uint8 repeat) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    };
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 40}};

    Window screen("Test", {320, 200}, Window::Mode::offscreen);
    GlRenderer renderer({.checked = true});
    Recorder application;
    // Motion counts only while the left button is down, and the right button not at all. The
    // repeated Escape is dropped, as is the one pressed in the background. Hidden after minimized
    // must not deactivate twice.
    application.events = {motion,
                          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                          motion,
                          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
                          motion,
                          escape(0),
                          escape(1),
                          window(SDL_WINDOWEVENT_MINIMIZED),
                          window(SDL_WINDOWEVENT_HIDDEN),
                          escape(0),
                          window(SDL_WINDOWEVENT_RESTORED),
                          {.type = SDL_RENDER_DEVICE_RESET},
                          {.type = SDL_QUIT}};
    MainLoop(screen, renderer, application).run();
    EXPECT_THAT(application.calls,
                testing::ElementsAre("activate", "touch 0 at 10 20", "touch 1 at 30 40", "touch 2 at 10 20",
                                     "back", "deactivate", "activate", "context", "deactivate"));
}

TEST(MainLoop, TheBackKeyLeavesUnlessTheApplicationKeepsIt) {
    const auto press = [](SDL_Keycode code) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
    };
    Window screen("Test", {320, 200}, Window::Mode::offscreen);
    GlRenderer renderer;
    Recorder application;
    application.keepsKeys = false;
    // The last Escape is never reached, since the back key before it has ended the loop.
    application.events = {press(SDLK_LEFT), press(SDLK_AC_BACK), press(SDLK_ESCAPE)};
    MainLoop(screen, renderer, application).run();
    EXPECT_THAT(application.calls, testing::ElementsAre("activate", "key", "back", "deactivate"));
}

} // namespace
} // namespace platform::desktop
