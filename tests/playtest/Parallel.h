#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace playtest {

struct Outcome {
    nlohmann::json result;
    std::string failure; ///< empty unless the job threw, crashed or hung
};

/// Runs job(0) to job(count - 1), each in a process of its own and one to a core, or as many at once as the
/// variable PLAYTEST_JOBS says. A job that uses an hour of processor time counts as hung.
/// Call it while this process has no other threads: a drawn Driver has some.
std::vector<Outcome> inParallel(int count, const std::function<nlohmann::json(int)>& job);

} // namespace playtest
