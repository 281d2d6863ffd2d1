#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::desktop {

class HtmlPage;

/// What loading a page ends in: an error, a redirect that was not followed, or the page laid out and painted.
struct PageOutcome {
    std::string error;
    std::string redirect;
    std::shared_ptr<const HtmlPage> page;
};

/// Fetches, lays out and paints pages on threads of its own, so that the game's thread never waits for one.
/// Those threads are never joined, and live as long as the process: a thread that is busy with a page that
/// nobody waits for any more finishes it, touching nothing but the page, and then takes the next.
class PageLoader {
public:
    /// The longest that one page may wait for a thread and then be worked on by the engine, besides the time
    /// that its requests take.
    static constexpr Seconds WORK_BUDGET{3};

    /// The page threads of the process, which all loaders share.
    static constexpr int THREADS = 4;

    struct Request {
        std::string address;
        int width = 1;
        int height = 1;
    };

    using Handler = std::function<void(PageOutcome)>;

    /// Every request of a page ends after `requestTimeout`.
    explicit PageLoader(Seconds requestTimeout, Seconds workBudget = WORK_BUDGET);
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    /// Gives up every load.
    ~PageLoader();

    /// `onDone` is called once, by a later `poll`. Dropping the ticket gives the load up, and then it is not.
    [[nodiscard]] std::unique_ptr<Transfer> load(Request request, Handler onDone);

    /// Hands over what has been loaded, and fails the loads that wait and are worked on for too long. A
    /// handler may load again, and may drop any ticket.
    void poll();

    /// Whether a page thread is at work or has work waiting, even on pages that nobody waits for any more.
    static bool busy();

private:
    struct Job;
    class Ticket;

    struct Entry {
        std::shared_ptr<Job> job;
        Handler onDone;
    };

    void drop(const Job* job);

    Seconds timeout_;
    Seconds workBudget_;
    std::vector<Entry> entries_;
};

} // namespace platform::desktop
