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

/// Tells the player what ended the program before its time: in one line on standard error, and in a message
/// box as well, for a player who started it from the desktop's menu sees no terminal. No box where standard
/// error is a terminal, or under --verbose, whose reader watches it there; the box waits for the player.
void tellWhyItEnded(const Program& program, const std::string& words, int argc, const char* const* argv);

/// For `main` to return once `run` is over: `status`, with the standard streams flushed. No page work
/// outlives `run`, since its page programs end with their loader.
int leave(int status);

} // namespace platform::desktop
