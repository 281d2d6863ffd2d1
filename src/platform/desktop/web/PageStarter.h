#pragma once

#include "platform/desktop/web/PageProcess.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::desktop {

/// Starts page programs on a thread of its own: starting a program waits until the program runs, and a frame
/// may not wait for that. The kernel sends a program its parent's death signal when the thread that started
/// it ends, so this thread lasts as long as the starter, which outlives every start that it is asked for.
class PageStarter {
public:
    class Start;

    PageStarter();
    PageStarter(const PageStarter&) = delete;
    PageStarter& operator=(const PageStarter&) = delete;

    /// Waits for the program that is being started, if one is, and ends it.
    ~PageStarter();

    /// Dropping the start gives it up: the program is ended, whether it is started yet, being started or
    /// waiting for its turn.
    [[nodiscard]] std::unique_ptr<Start> start(PageProcess::Limits limits, std::size_t longest);

private:
    struct Asked;

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::shared_ptr<Asked>> waiting_;
    std::jthread thread_; ///< last, so that it ends before what it uses
};

class PageStarter::Start {
public:
    Start(PageStarter& starter, std::shared_ptr<Asked> asked);
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
    ~Start();

    /// Nothing while the program is being started; then, once, the program, or null if it could not be
    /// started.
    std::optional<std::unique_ptr<PageProcess>> take();

private:
    PageStarter& starter_;
    std::shared_ptr<Asked> asked_;
    bool taken_ = false;
};

} // namespace platform::desktop
