#pragma once

#include <functional>

namespace platform {

/// Threads for slow work such as decoding.
class Workers {
public:
    /// What a job leaves to be done on the game's thread.
    using Completion = std::function<void()>;

    virtual ~Workers() = default;

    /// Runs `job` on some thread. An exception that it throws is thrown again by `deliver`.
    virtual void run(std::function<Completion()> job) = 0;

    /// Calls the completions of the jobs that have finished. The display runtime does so once a step.
    virtual void deliver() = 0;

    /// Drops the waiting jobs and all completions, and waits for the jobs that are running.
    virtual void cancelAll() = 0;
};

} // namespace platform
