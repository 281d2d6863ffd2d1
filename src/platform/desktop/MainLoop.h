#pragma once

#include "platform/Application.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"

namespace platform::desktop {

/// Drives an application in a window: its steps, pictures, input and life cycle.
class MainLoop {
public:
    MainLoop(Window& window, GlRenderer& renderer, Application& application)
        : window_(window), renderer_(renderer), application_(application) {}

    /// Makes SIGINT and SIGTERM end the loop, also when they come before it has begun.
    static void catchSignals();

    /// Returns, with the application deactivated, once the window is closed, the back key is pressed and the
    /// application does not keep it, or a signal has come.
    void run();

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(Uint8 kind);
    void onKey(SDL_Keycode code);
    void onPointer(TouchPhase phase, int x, int y);
    void setActive(bool active);
    void advance(Seconds elapsed);
    void recoverContext();

    Window& window_;
    GlRenderer& renderer_;
    Application& application_;
    FramePacer pacer_;
    bool active_ = false;
    bool touching_ = false;
    bool closed_ = false;
};

} // namespace platform::desktop
