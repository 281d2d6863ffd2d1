#include "platform/desktop/web/PageLoader.h"

#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/HtmlPage.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform::desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MAX_RESOURCES = 32;

/// One for what the page refers to, and one for what its style sheets refer to.
constexpr int RESOURCE_ROUNDS = 2;

/// How soon a thread notices that its page has been given up while it waits for the network.
constexpr Seconds NOTICE_TIME{0.01};

/// So that the game's thread goes first.
constexpr int NICENESS = 10;

/// Thrown on a page thread when nobody waits for its page any more.
struct GivenUp {};

} // namespace

struct PageLoader::Job {
    Job(Request request, Seconds timeout) : request(std::move(request)), timeout(timeout) {}

    /// On a page thread, when it takes the job.
    void begin() {
        const std::scoped_lock lock(mutex);
        queued = Clock::now() - made;
    }

    /// On a page thread.
    void run();

    void settle(PageOutcome done) {
        const std::scoped_lock lock(mutex);
        outcome = std::move(done);
    }

    /// On the game's thread.
    std::optional<PageOutcome> take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(outcome, std::nullopt);
    }

    /// What the page has waited for a thread, and what the engine has worked on it since.
    Clock::duration workTime() {
        const std::scoped_lock lock(mutex);
        const Clock::time_point now = Clock::now();
        if (!queued)
            return now - made;
        return *queued + worked + (workingSince ? now - *workingSince : Clock::duration::zero());
    }

    const Request request;
    const Seconds timeout;
    std::atomic<bool> givenUp = false;

private:
    /// Times what the engine does, which nothing can interrupt.
    class Working {
    public:
        explicit Working(Job& job) : job_(job) {
            if (job_.givenUp)
                throw GivenUp{};
            const std::scoped_lock lock(job_.mutex);
            job_.workingSince = Clock::now();
        }
        Working(const Working&) = delete;
        Working& operator=(const Working&) = delete;
        ~Working() {
            const std::scoped_lock lock(job_.mutex);
            job_.worked += Clock::now() - *job_.workingSince;
            job_.workingSince.reset();
        }

    private:
        Job& job_;
    };

    PageOutcome build();
    std::vector<HttpResponse> fetch(CurlHttp& http, const std::vector<HttpRequest>& requests) const;

    std::mutex mutex;
    std::optional<PageOutcome> outcome;
    const Clock::time_point made = Clock::now();
    std::optional<Clock::duration> queued;
    Clock::duration worked{};
    std::optional<Clock::time_point> workingSince;
};

void PageLoader::Job::run() {
    begin();
    PageOutcome done;
    try {
        done = build();
    } catch (const GivenUp&) {
        return;
    } catch (const std::exception& error) {
        done = {.error = error.what()};
    }
    settle(std::move(done));
}

PageOutcome PageLoader::Job::build() {
    CurlHttp http(timeout, CurlHttp::Ending::waiting);
    HttpResponse answer = std::move(fetch(http, {{.address = request.address, .followRedirects = false}})[0]);
    if (!answer.error.empty())
        return {.error = answer.error};
    if (!answer.redirect.empty())
        return {.redirect = answer.redirect};
    if (answer.body.empty() || answer.contentType.find("html") == std::string::npos)
        return {.error = "The answer is not a web page"};

    HtmlPage::Resources resources;
    std::unique_ptr<HtmlPage> page;
    for (int round = 0;; ++round) {
        page.reset();
        {
            const Working working(*this);
            page = std::make_unique<HtmlPage>(answer.body, request.address, resources, request.width,
                                              request.height);
        }
        std::vector<HttpRequest> wanted;
        for (const std::string& address : page->missing()) {
            if (resources.size() + wanted.size() < MAX_RESOURCES && !resources.contains(address))
                wanted.push_back({address});
        }
        if (round == RESOURCE_ROUNDS || wanted.empty())
            break;
        // A picture or style sheet that fails stays empty, and the page goes without.
        std::vector<HttpResponse> answers = fetch(http, wanted);
        for (std::size_t i = 0; i < wanted.size(); ++i)
            resources[wanted[i].address] = std::move(answers[i].body);
    }
    const Working working(*this);
    page->paintAll();
    return {.page = std::move(page)};
}

std::vector<HttpResponse> PageLoader::Job::fetch(CurlHttp& http,
                                                 const std::vector<HttpRequest>& requests) const {
    std::vector<HttpResponse> answers(requests.size());
    std::size_t left = requests.size();
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        transfers.push_back(http.send(requests[i], [&answers, &left, i](HttpResponse answer) {
            answers[i] = std::move(answer);
            --left;
        }));
    }
    while (left > 0) {
        if (givenUp)
            throw GivenUp{};
        http.wait(NOTICE_TIME);
    }
    return answers;
}

namespace {

/// The page threads of the process. It is never destroyed, since they may still be busy when the process
/// ends.
class Pool {
public:
    static Pool& get() {
        static auto* const pool = new Pool;
        return *pool;
    }

    /// False if there is no thread to run it.
    bool add(std::function<void()> task) {
        const std::scoped_lock lock(mutex_);
        if (idle_ == 0 && threads_ < PageLoader::THREADS) {
            try {
                std::thread([this] { work(); }).detach();
                ++threads_;
            } catch (const std::system_error&) {
                if (threads_ == 0)
                    return false;
            }
        }
        waiting_.push_back(std::move(task));
        changed_.notify_one();
        return true;
    }

    bool busy() {
        const std::scoped_lock lock(mutex_);
        return working_ > 0 || !waiting_.empty();
    }

private:
    void work() {
        setpriority(PRIO_PROCESS, 0, NICENESS); // on Linux, of the calling thread alone
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            changed_.wait(lock, [this] { return !waiting_.empty(); });
            --idle_;
            ++working_;
            std::function<void()> task = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            task();
            task = nullptr; // what the page leaves goes while the thread counts as working
            lock.lock();
            --working_;
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    int threads_ = 0;
    int idle_ = 0;
    int working_ = 0;
};

} // namespace

class PageLoader::Ticket final : public Transfer {
public:
    Ticket(PageLoader& loader, const Job* job) : loader_(loader), job_(job) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() override { loader_.drop(job_); }

private:
    PageLoader& loader_;
    const Job* job_;
};

PageLoader::PageLoader(Seconds requestTimeout, Seconds workBudget)
    : timeout_(requestTimeout), workBudget_(workBudget) {}

PageLoader::~PageLoader() {
    for (const Entry& entry : entries_)
        entry.job->givenUp = true;
}

std::unique_ptr<Transfer> PageLoader::load(Request request, Handler onDone) {
    auto job = std::make_shared<Job>(std::move(request), timeout_);
    entries_.push_back({job, std::move(onDone)});
    const bool started = Pool::get().add([job] {
        if (!job->givenUp)
            job->run();
    });
    if (!started)
        job->settle({.error = "There is no thread for the page"});
    return std::make_unique<Ticket>(*this, job.get());
}

bool PageLoader::busy() {
    return Pool::get().busy();
}

void PageLoader::poll() {
    for (std::size_t i = 0; i < entries_.size();) {
        Job& job = *entries_[i].job;
        std::optional<PageOutcome> outcome = job.take();
        if (!outcome && job.workTime() > workBudget_) {
            job.givenUp = true;
            outcome = {.error = "The page takes too long to lay out"};
        }
        if (!outcome) {
            ++i;
            continue;
        }
        const Handler onDone = std::move(entries_[i].onDone);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        onDone(std::move(*outcome));
        i = 0; // the handler may have changed the list
    }
}

void PageLoader::drop(const Job* job) {
    const auto found = std::ranges::find(entries_, job, [](const Entry& entry) { return entry.job.get(); });
    if (found != entries_.end()) {
        found->job->givenUp = true;
        entries_.erase(found);
    }
}

} // namespace platform::desktop
