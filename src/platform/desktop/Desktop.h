#pragma once

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/desktop/Options.h"

namespace platform::desktop {

struct Program {
    std::string title;
    std::string version;
    std::string icon; ///< a picture among the media
    std::function<std::unique_ptr<Application>(Device&)> start;
};

/// Makes a device of this computer and runs the program on it until the player leaves. Whatever keeps it from
/// starting is thrown, as one line.
void run(const Program& program, const Options& options);

/// For `main` to return once `run` is over: `status`, with the standard streams flushed. No page work
/// outlives `run`, since its page programs end with their loader.
int leave(int status);

} // namespace platform::desktop
