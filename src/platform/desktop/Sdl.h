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

/// SDL keeps a little memory for each thread that calls it, and frees it by itself only for the threads that
/// it started. A thread of any other kind calls this before it calls SDL, and SDL's share goes when the
/// thread ends.
inline void freeSdlsShareOfThisThreadAtItsEnd() {
    thread_local const struct Share {
        Share() = default;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { SDL_TLSCleanup(); }
    } share;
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
