#pragma once

#include "platform/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::desktop {

class ThreadWorkers : public Workers {
public:
    /// Takes the cores that the game's thread leaves free, up to four.
    ThreadWorkers();

    void run(std::function<Completion()> job) override;
    void deliver() override;
    void cancelAll() override;

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<Completion()>> waiting_;
    std::deque<Completion> finished_;
    int running_ = 0;
    std::vector<std::jthread> threads_; ///< last, so that they end before what they use
};

} // namespace platform::desktop
