#pragma once

#include "platform/desktop/Owned.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform::desktop {

/// `what` with SDL's reason for its last failure.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

    bool running() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

} // namespace platform::desktop
