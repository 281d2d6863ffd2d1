/*
 * Runs jobs on a few threads and hands their completions back through deliver(), on the thread
 * that calls it. One mutex guards both queues and the count of running jobs, and is released while
 * a job or completion runs.
 */
#include "platform/desktop/ThreadWorkers.h"

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr int MAX_THREADS = 6;

Workers::Completion attempt(std::function<Workers::Completion()> job) {
    try {
        return std::move(job)();
    } catch (...) {
        // The exception travels as a completion, so it is thrown again out of deliver().
        return [error = std::current_exception()] { std::rethrow_exception(error); };
    }
}

} // namespace

ThreadWorkers::ThreadWorkers() {
    // 4 cores give 3 threads and 16 give 6; an unknown count, reported as 0, gives 1.
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MAX_THREADS);
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void ThreadWorkers::run(std::function<Completion()> job) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
    changed_.notify_all();
}

void ThreadWorkers::deliver() {
    std::unique_lock lock(mutex_);
    while (!finished_.empty()) {
        const Completion completion = std::move(finished_.front());
        finished_.pop_front();
        // Unlocked, so that a completion may itself call run().
        lock.unlock();
        if (completion)
            completion();
        lock.lock();
    }
}

void ThreadWorkers::cancelAll() {
    std::unique_lock lock(mutex_);
    waiting_.clear();
    // Running jobs cannot be interrupted; they still add completions, so finished_ is cleared only
    // afterwards.
    changed_.wait(lock, [this] { return running_ == 0; });
    finished_.clear();
}

void ThreadWorkers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true after a stop if jobs remain, hence the second check.
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        lock.unlock();
        Completion completion = attempt(std::move(job));
        lock.lock();
        finished_.push_back(std::move(completion));
        --running_;
        // Workers and cancelAll() wait on the same condition, so all are woken.
        changed_.notify_all();
    }
}

} // namespace platform::desktop
