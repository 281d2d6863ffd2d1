/*
 * Hands starts to one worker thread, so that the caller can ask after them instead of waiting.
 * start queues an Asked, which the returned Start shares with work, and take fetches the process
 * from it once it is over. mutex_ guards the queue and the fields of Asked that change, and is let
 * go while a program is being started.
 */
#include "platform/desktop/web/PageStarter.h"

#include <csignal>
#include <pthread.h>

#include <algorithm>
#include <utility>

namespace platform::desktop {

// limits and longest stay as they were queued, which is why work may read them without the lock.
struct PageStarter::Asked {
    PageProcess::Limits limits;
    std::size_t longest = 0;
    bool over = false;
    bool givenUp = false;
    std::unique_ptr<PageProcess> process;
};

PageStarter::PageStarter() {
    // The game's signals are for the game's own threads; the programs set their own.
    sigset_t all, kept;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &kept);
    thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    pthread_sigmask(SIG_SETMASK, &kept, nullptr);
}

PageStarter::~PageStarter() {
    thread_.request_stop();
    thread_.join();
}

std::unique_ptr<PageStarter::Start> PageStarter::start(PageProcess::Limits limits, std::size_t longest) {
    auto asked = std::make_shared<Asked>(Asked{.limits = std::move(limits), .longest = longest});
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(asked);
    changed_.notify_all();
    return std::make_unique<Start>(*this, std::move(asked));
}

void PageStarter::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop the wait still gives true if starts are queued; the second check leaves those
    // unstarted.
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Asked> asked = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        std::unique_ptr<PageProcess> process = PageProcess::start(asked->limits, asked->longest);
        lock.lock();
        asked->over = true;
        // Decided under the lock: either ~Start finds the process here, or work finds givenUp and
        // ends it.
        if (!asked->givenUp)
            asked->process = std::move(process);
        lock.unlock();
        process.reset(); // a program for a start given up meanwhile ends here
        lock.lock();
    }
}

PageStarter::Start::Start(PageStarter& starter, std::shared_ptr<Asked> asked)
    : starter_(starter), asked_(std::move(asked)) {}

PageStarter::Start::~Start() {
    std::unique_ptr<PageProcess> started; // ends once the lock is let go
    const std::scoped_lock lock(starter_.mutex_);
    asked_->givenUp = true;
    // Finds nothing if work has already taken this start off the queue.
    std::erase(starter_.waiting_, asked_);
    started = std::move(asked_->process);
}

std::optional<std::unique_ptr<PageProcess>> PageStarter::Start::take() {
    if (taken_)
        return std::nullopt;
    const std::scoped_lock lock(starter_.mutex_);
    if (!asked_->over)
        return std::nullopt;
    taken_ = true;
    return std::move(asked_->process);
}

} // namespace platform::desktop
