/*
 * Runs an application on the calling thread. Each turn of `run` measures the time since the last
 * one, hands it to `advance` or, in the background, to the application's `idle`, and then empties
 * SDL's event queue through `handle`. The events set `active_`, `touching_` and `closed_`, which
 * steer the turns that follow.
 */
#include "platform/desktop/MainLoop.h"

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

namespace platform::desktop {
namespace {

// The loop polls while in the background, so a restored window or a signal may wait about a tenth
// of a second to be noticed.
constexpr Seconds BACKGROUND_NAP{0.1};

constexpr std::array<std::pair<SDL_Keycode, Key>, 6> KEYS{{
    {SDLK_ESCAPE, Key::back},
    {SDLK_AC_BACK, Key::back},
    {SDLK_LEFT, Key::left},
    {SDLK_UP, Key::up},
    {SDLK_RIGHT, Key::right},
    {SDLK_DOWN, Key::down},
}};

std::atomic<bool> signalled = false;

/// Unlike steady_clock this goes on while the computer is suspended, as the game's timers must.
Seconds sinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

void MainLoop::catchSignals() {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { signalled = true; });
}

void MainLoop::run() {
    setActive(true);
    Seconds last = sinceBoot();
    while (!closed_ && !signalled) {
        const Seconds now = sinceBoot();
        // The clock is read once a turn, so time spent on steps, drawing and sleeping counts in
        // the next turn.
        const Seconds elapsed = now - std::exchange(last, now);
        if (active_) {
            advance(elapsed);
        } else {
            application_.idle(elapsed);
            std::this_thread::sleep_for(BACKGROUND_NAP);
        }
        for (SDL_Event event; !closed_ && SDL_PollEvent(&event);)
            handle(event);
    }
    setActive(false);
}

void MainLoop::advance(Seconds elapsed) {
    const auto [steps, dropped] = pacer_.advance(elapsed);
    // With no step due there is nothing new to draw; `run` still polls the events after this
    // sleep.
    if (steps == 0) {
        std::this_thread::sleep_for(pacer_.untilNextStep());
        return;
    }
    if (dropped > Seconds::zero())
        application_.idle(dropped);
    for (int i = 0; i < steps; ++i)
        application_.step();

    if (window_.contextLost())
        recoverContext();
    const Letterbox box = window_.letterbox();
    // The letterbox counts y from the top and the viewport from the bottom: in 1000 pixels, a box
    // 800 high at y 50 starts at 1000 - 50 - 800 = 150.
    renderer_.setViewport({box.x, window_.pixels().height - box.y - box.height, box.width, box.height});
    application_.draw();
    window_.present();
}

// SDL reports the first finger on a touch screen as the mouse's left button.
void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        onWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        recoverContext();
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            onKey(event.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            onPointer(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                      event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        onPointer(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
    default:
        break;
    }
}

void MainLoop::onWindowEvent(Uint8 kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN)
        setActive(false);
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
             kind == SDL_WINDOWEVENT_SHOWN)
        setActive(true);
}

// As on a phone, the back key leaves unless the application keeps it; the other keys do nothing by default.
void MainLoop::onKey(SDL_Keycode code) {
    // The application is asked last, so it hears only of the listed keys and only while active.
    // True from it means that it did not keep the key.
    for (const auto& [known, key] : KEYS)
        if (active_ && code == known && application_.key(key) && key == Key::back)
            closed_ = true;
}

void MainLoop::onPointer(TouchPhase phase, int x, int y) {
    const SDL_FPoint point = window_.toScreen(x, y);
    if (phase == TouchPhase::began) {
        const ScreenSize screen = window_.screen();
        const SDL_FRect area{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        // A touch must begin on the screen; its moves and its end are then passed on wherever they
        // fall.
        touching_ = active_ && SDL_PointInFRect(&point, &area);
    }
    if (touching_)
        application_.touch(phase, point.x, point.y);
    if (phase == TouchPhase::ended)
        touching_ = false;
}

void MainLoop::setActive(bool active) {
    // Several window events can tell of the same change, and the application must hear of it once.
    if (std::exchange(active_, active) == active)
        return;
    touching_ = false;
    if (active)
        application_.activate();
    else
        application_.deactivate();
}

void MainLoop::recoverContext() {
    // The renderer needs the new context to be current, and the application comes last because its
    // textures are void by then.
    window_.recreateContext();
    renderer_.contextRecreated();
    application_.contextRecreated();
}

} // namespace platform::desktop
