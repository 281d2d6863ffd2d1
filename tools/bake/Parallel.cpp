/*
 * Shares out the indices through one atomic counter, so a thread that finishes early takes the
 * next index instead of idling. Each index has its own slot for a failure, which therefore needs
 * no lock.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                // An exception that left a thread's function would end the program.
                failures[i] = std::current_exception();
            }
        }
    };

    // The core count is reported as 0 where it is unknown.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> threads(std::min(count, cores));
    for (auto& thread : threads)
        thread = std::thread(takeTurns);
    for (auto& thread : threads)
        thread.join();

    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace bake
