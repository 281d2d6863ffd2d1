/*
 * Runs each job in a forked child and collects the results through files. The child writes its
 * result or its exception as JSON to a file named after the job's index, and the parent reads that
 * file once wait() reports the child's end. A crash therefore costs only its own job.
 */
#include "playtest/Parallel.h"

#include "platform/desktop/FolderFiles.h"
#include "support/TemporaryFolder.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <thread>

namespace playtest {
namespace {

using nlohmann::json;

// Processor time, not time on the clock, so a job that merely sleeps never reaches it.
constexpr rlim_t HUNG_AFTER_SECONDS = 3600;

std::size_t jobsAtOnce() {
    if (const char* jobs = std::getenv("PLAYTEST_JOBS"))
        return std::max(std::stoi(jobs), 1);
    // Counts the cores this process may run on, which can be fewer than the machine has.
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

[[noreturn]] void runChild(const std::function<json(int)>& job, int index,
                           const support::TemporaryFolder& reports) {
    // Kills the child when its parent dies, so that no job runs on alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The soft limit sends SIGXCPU, and the hard one a second later SIGKILL, so outcomeOf() sees a
    // signal.
    const rlimit limit{HUNG_AFTER_SECONDS, HUNG_AFTER_SECONDS + 1};
    setrlimit(RLIMIT_CPU, &limit);
    json report;
    try {
        report["result"] = job(index);
    } catch (const std::exception& error) {
        report["failure"] = error.what();
    }
    // Without `replace`, a string that is not valid UTF-8 would make dump() throw, here outside
    // the try.
    reports.write(std::to_string(index), report.dump(-1, ' ', false, json::error_handler_t::replace));
    // Not _exit: the sanitizers look for leaks on the way out.
    std::exit(0);
}

Outcome outcomeOf(int status, const std::filesystem::path& file) {
    if (WIFSIGNALED(status))
        return {.failure = std::string("ended by a signal: ") + strsignal(WTERMSIG(status))};
    const std::optional<std::string> text = platform::desktop::readFile(file);
    // A child can write its report and still end with another status, for example when a sanitizer
    // finds leaks on exit.
    if (!text || WEXITSTATUS(status) != 0)
        return {.failure = "ended with status " + std::to_string(WEXITSTATUS(status))};
    json report = json::parse(*text);
    return {report["result"], report.value("failure", "")};
}

} // namespace

std::vector<Outcome> inParallel(int count, const std::function<json(int)>& job) {
    const support::TemporaryFolder reports;
    const std::size_t atOnce = jobsAtOnce();
    std::vector<Outcome> outcomes(count);
    std::map<pid_t, int> running;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < atOnce) {
            // Or else each child would print what is still buffered.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw std::system_error(errno, std::generic_category(), "cannot start a job");
            if (child == 0)
                runChild(job, next, reports);
            running[child] = next++;
        } else {
            int status = 0;
            // Children end in any order, so the process id leads back to the job's index. An id
            // that is not in the map changes nothing.
            if (const auto ended = running.extract(wait(&status)))
                outcomes[ended.mapped()] = outcomeOf(status, reports.path() / std::to_string(ended.mapped()));
        }
    }
    return outcomes;
}

} // namespace playtest
