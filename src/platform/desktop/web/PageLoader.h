#pragma once

#include "platform/Http.h"
#include "platform/Time.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/PageProcess.h"
#include "platform/desktop/web/PageStarter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::desktop {

class PaintedPage;

/// What loading a page ends in: an error, a redirect that was not followed, or the page laid out and painted.
struct PageOutcome {
    std::string error;
    std::string redirect;
    std::shared_ptr<const PaintedPage> page;
};

#if defined(__SANITIZE_THREAD__)
/// The page program of a checking build works many times slower, and is given as many times longer.
inline constexpr double PAGE_WORK_SCALE = 5;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr double PAGE_WORK_SCALE = 4;
#else
inline constexpr double PAGE_WORK_SCALE = 1;
#endif

/// A checking build's page programs tell what their checks find where the game's do.
inline constexpr bool PAGE_ERRORS_SHOWN = PAGE_WORK_SCALE != 1;

/// What a page program may take for one page.
struct PageLimits {
    /// Processor time.
    Seconds work{3 * PAGE_WORK_SCALE};
    /// How long it may take, in all, to answer: this ends one that sleeps, not one that is slow.
    Seconds answer{30 * PAGE_WORK_SCALE};
    /// Data, as the kernel counts it.
    std::size_t memory = std::size_t{512} << 20;
    std::string program = pageProgram();
    /// Whether the program writes to the game's standard error; otherwise what it writes goes nowhere.
    bool showsErrors = PAGE_ERRORS_SHOWN;
};

/// Fetches pages and what they refer to, and has each laid out and painted by a page program of its own,
/// which the kernel bounds and which is killed the moment its page is given up or over its budget. The game's
/// thread never waits, neither for the network nor for a page program.
class PageLoader {
public:
    /// The page programs that run at once; the other pages wait, and their waiting costs them nothing.
    static constexpr int PROCESSES = 4;
    /// What one poll reads of the programs' answers, all together, so that a frame never waits for a large
    /// page. A painted page comes in over a few frames.
    static constexpr std::size_t READ_PER_POLL = 1 << 20;

    struct Request {
        std::string address;
        int width = 1;
        int height = 1;
    };

    using Handler = std::function<void(PageOutcome)>;

    /// Every request of a page ends after `requestTimeout`.
    explicit PageLoader(Seconds requestTimeout, PageLimits limits = {});
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    /// Gives up every load, and ends every page program, waiting only for one that is being started.
    ~PageLoader();

    /// `onDone` is called once, by a later `poll`. Dropping the ticket gives the load up, and then it is not.
    [[nodiscard]] std::unique_ptr<Transfer> load(Request request, Handler onDone);

    /// Moves every load on, and hands over those that are done. A handler may load again, and may drop any
    /// ticket.
    void poll();

private:
    struct Job;
    class Ticket;

    /// Whether the job is done.
    bool advance(Job& job);
    void start(Job& job);
    void started(Job& job, std::unique_ptr<PageProcess> process);
    void listen(Job& job);
    void fetchResources(Job& job, std::string_view wanted);
    void drop(std::uint64_t id);

    PageLimits limits_;
    CurlHttp http_;
    PageStarter starter_; ///< before the jobs, whose starts it outlives
    std::uint64_t lastId_ = 0;
    std::size_t readable_ = 0; ///< what the poll under way may still read of the programs
    std::vector<std::unique_ptr<Job>> jobs_;
};

} // namespace platform::desktop
