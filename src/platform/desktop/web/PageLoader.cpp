/*
 * Takes each page through a job: its HTML is fetched, a page program is started for it, the
 * program may ask for rounds of resources, and an outcome ends it. load makes the job and returns
 * a ticket that drops it; poll lets the transfers answer and then advances each job as far as it
 * can go. Any step ends a job by setting its outcome, and poll alone hands that to the handler,
 * after the job has left the list.
 */
#include "platform/desktop/web/PageLoader.h"

#include "platform/desktop/web/PageWork.h"
#include "platform/desktop/web/PaintedPage.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <utility>

namespace platform::desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* TOO_LONG = "The page takes too long to lay out";
constexpr const char* BROKEN = "The page could not be laid out";

/// The longest message that a page program may send for a view of this size: the painted page, its link
/// addresses, each with its length, and its link areas of five numbers each.
std::size_t longestAnswer(int width, int height) {
    // Four bytes a pixel: a painted area of 100 by 300 takes 120,000. Starting from a size_t keeps
    // the product from being computed in int.
    const std::size_t pixels = std::size_t{4} * width * PaintedPage::paintedHeight(width, height);
    return pixels + PaintedPage::MAX_LINK_ADDRESS_BYTES + PaintedPage::MAX_LINK_AREAS * (4 + 5 * 4) + 64;
}

} // namespace

// One page from its request to its outcome. The callbacks of its transfers hold a reference to it,
// so it must stay at one address while jobs_ changes, which the unique_ptr sees to.
struct PageLoader::Job {
    std::uint64_t id;
    Request request;
    Handler onDone;
    std::unique_ptr<Transfer> fetching;
    // Set once the page's own request has ended, and kept while the job waits for a free program.
    std::optional<HttpResponse> answer;
    std::unique_ptr<PageStarter::Start> starting;
    std::unique_ptr<PageProcess> process;
    std::vector<std::unique_ptr<Transfer>> resources;
    // Resources of the current round that have not been answered yet; the round ends at 0.
    std::size_t resourcesLeft = 0;
    // Covers all rounds of the page, so its size also limits how many resources the page gets in
    // total.
    std::set<std::string, std::less<>> asked;
    /// What the page's pictures and style sheets may still take, so that what waits here for a busy program
    /// stays bounded.
    std::shared_ptr<std::size_t> resourceBytes = std::make_shared<std::size_t>(MAX_RESOURCE_BYTES);
    int rounds = 0;
    /// The time that the program has had to answer, from when it was asked for, not counting the fetching in
    /// between.
    Clock::duration answering{};
    // Empty while the program waits for resources, so that a slow network is not counted against
    // it.
    std::optional<Clock::time_point> answeringSince;
    std::optional<PageOutcome> outcome;

    bool hasProgram() const { return starting || process; }

    void awaitAnswer() { answeringSince = Clock::now(); }

    // Stops the clock; a second call in a row adds nothing. A program that takes 2 seconds, waits
    // 5 for its resources and takes 3 more has an answerTime of 5.
    void answered() {
        if (answeringSince)
            answering += Clock::now() - *std::exchange(answeringSince, std::nullopt);
    }

    Clock::duration answerTime() const {
        return answering + (answeringSince ? Clock::now() - *answeringSince : Clock::duration::zero());
    }
};

// Holds an id and not the job, because a ticket may outlive its job: ids are not used twice, so a
// late drop finds nothing. The loader must outlive its tickets.
class PageLoader::Ticket final : public Transfer {
public:
    Ticket(PageLoader& loader, std::uint64_t id) : loader_(loader), id_(id) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() override { loader_.drop(id_); }

private:
    PageLoader& loader_;
    std::uint64_t id_;
};

PageLoader::PageLoader(Seconds requestTimeout, PageLimits limits)
    : limits_(std::move(limits)), http_(requestTimeout) {}

// Defined here, where Job is complete, as the list of unique_ptrs needs. The jobs go first, being
// the last member, and then the starter and the transfers' client.
PageLoader::~PageLoader() = default;

std::unique_ptr<Transfer> PageLoader::load(Request request, Handler onDone) {
    auto job = std::make_unique<Job>(
        Job{.id = ++lastId_, .request = std::move(request), .onDone = std::move(onDone)});
    Job& loading = *job;
    // A page that could not be given to its program is not fetched either.
    if (loading.request.address.size() > PaintedPage::MAX_ADDRESS_BYTES)
        loading.answer = HttpResponse{.error = "The page's address is too long"};
    else
        loading.fetching =
            http_.send({.address = loading.request.address, .followRedirects = false},
                       [&loading](HttpResponse answer) { loading.answer = std::move(answer); });
    jobs_.push_back(std::move(job));
    return std::make_unique<Ticket>(*this, loading.id);
}

void PageLoader::poll() {
    // One allowance for all the jobs of this poll, which each pump draws on.
    readable_ = READ_PER_POLL;
    // Comes before the jobs are advanced, so that an answer that arrives now is acted on in the
    // same poll.
    http_.poll();
    PageProcess::reapEnded();
    for (std::size_t i = 0; i < jobs_.size();) {
        if (!advance(*jobs_[i])) {
            ++i;
            continue;
        }
        // Out of the list before its handler runs, since the handler may load pages or drop
        // tickets, this job's own among them.
        const std::unique_ptr<Job> done = std::move(jobs_[i]);
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
        done->starting.reset();
        done->process.reset(); // its memory and its core come back now
        done->onDone(std::move(*done->outcome));
        i = 0; // the handler may have changed the list
    }
}

// The steps follow one another without returning, so one call may take a job through several of
// them. Each checks that no outcome has been set by the one before.
bool PageLoader::advance(Job& job) {
    // With all the program slots taken, nothing changes here and the job is looked at again in a
    // later poll. Looking for "html" anywhere in the type lets "text/html; charset=utf-8" pass.
    if (!job.hasProgram() && job.answer && !job.outcome) {
        const HttpResponse& answer = *job.answer;
        if (!answer.error.empty())
            job.outcome = {.error = answer.error};
        else if (!answer.redirect.empty())
            job.outcome = {.redirect = answer.redirect};
        else if (answer.body.empty() || answer.contentType.find("html") == std::string::npos)
            job.outcome = {.error = "The answer is not a web page"};
        else if (std::ranges::count_if(jobs_, [](const auto& other) { return other->hasProgram(); }) <
                 PROCESSES)
            start(job);
    }
    if (job.starting && !job.outcome) {
        // An empty optional means that the start is still under way; a null process inside it
        // means that the start failed, which started turns into an error.
        if (std::optional<std::unique_ptr<PageProcess>> process = job.starting->take())
            started(job, std::move(*process));
        else if (job.answerTime() > limits_.answer)
            job.outcome = {.error = TOO_LONG};
    }
    if (job.process && !job.outcome)
        listen(job);
    return job.outcome.has_value();
}

void PageLoader::start(Job& job) {
    const Request& request = job.request;
    job.starting = starter_.start({limits_.program, limits_.memory, limits_.work, limits_.showsErrors},
                                  longestAnswer(request.width, request.height));
    job.awaitAnswer();
}

void PageLoader::started(Job& job, std::unique_ptr<PageProcess> process) {
    job.starting.reset();
    job.process = std::move(process);
    if (!job.process) {
        job.outcome = {.error = "The page program cannot be started"};
        return;
    }
    const Request& request = job.request;
    // The head below counts html.size() bytes that it does not carry, so the HTML must be the very
    // next thing sent. This refers into the answer, which is therefore let go only at the end.
    std::string& html = job.answer->body;
    // The page goes after the head as it is, not copied into it.
    job.process->send(MessageWriter()
                          .number(request.width)
                          .number(request.height)
                          .text(request.address)
                          .number(static_cast<std::uint32_t>(html.size()))
                          .framed(PageMessage::page, html.size()));
    job.process->send(std::move(html));
    job.answer.reset();
}

void PageLoader::listen(Job& job) {
    // The messages are taken before `open` is looked at, so that an answer that came in just
    // before the program ended still counts.
    const bool open = job.process->pump(readable_);
    while (std::optional<MessageBuffer::Message> message = job.process->take()) {
        switch (message->kind) {
        case PageMessage::wanted:
            // The clock stands still from here until endRound starts it again.
            job.answered();
            if (++job.rounds > RESOURCE_ROUNDS)
                job.outcome = {.error = BROKEN};
            else
                fetchResources(job, message->body);
            break;
        case PageMessage::painted: {
            std::optional<PaintedPage> page =
                PaintedPage::read(message->body, job.request.width, job.request.height);
            job.outcome = page ? PageOutcome{.page = std::make_shared<PaintedPage>(std::move(*page))}
                               : PageOutcome{.error = BROKEN};
            break;
        }
        case PageMessage::failed:
            job.outcome = {.error = readReason(message->body).value_or(BROKEN)};
            break;
        default:
            job.outcome = {.error = BROKEN};
        }
        // The first outcome stands: later messages are not read, and a page that was painted is
        // not held to the budget below.
        if (job.outcome)
            return;
    }
    // Tested before `open`, so that a program that ended after using up its time is reported as
    // too long and not as broken.
    const bool overBudget = job.process->workTime() > limits_.work || job.answerTime() > limits_.answer;
    if (overBudget)
        job.outcome = {.error = TOO_LONG};
    else if (!open)
        job.outcome = {.error = BROKEN};
}

void PageLoader::fetchResources(Job& job, std::string_view wanted) {
    // These are views into the message's body, so the request and its callback below take copies.
    const std::optional<std::vector<std::string_view>> addresses = readWanted(wanted, MAX_RESOURCES);
    if (!addresses) {
        job.outcome = {.error = BROKEN};
        return;
    }
    // Tells the program that no more is coming for what it asked, and starts its clock again.
    const auto endRound = [&job] {
        job.process->send(MessageWriter().framed(PageMessage::roundEnd));
        job.awaitAnswer();
    };
    for (const std::string_view address : *addresses) {
        // The program is told nothing of what it asks for twice, beyond the page's share or at an address too
        // long to fetch, and goes without.
        if (address.size() > PaintedPage::MAX_ADDRESS_BYTES || job.asked.size() >= MAX_RESOURCES ||
            !job.asked.emplace(address).second)
            continue;
        ++job.resourcesLeft;
        // The answer's error is not looked at: whatever body there is, even an empty one, goes to
        // the program under its address and counts towards the end of the round. Of three
        // resources, the third answer ends it.
        job.resources.push_back(
            http_.send({.address = std::string(address), .allowance = job.resourceBytes},
                       [&job, endRound, address = std::string(address)](HttpResponse answer) {
                           job.process->send(MessageWriter()
                                                 .text(address)
                                                 .number(static_cast<std::uint32_t>(answer.body.size()))
                                                 .framed(PageMessage::resource, answer.body.size()));
                           job.process->send(std::move(answer.body));
                           if (--job.resourcesLeft == 0)
                               endRound();
                       }));
    }
    // With nothing to fetch, no callback will end the round, and the program would be left
    // waiting.
    if (job.resourcesLeft == 0)
        endRound();
}

// Destroying the job also gives up its transfers and its program.
void PageLoader::drop(std::uint64_t id) {
    std::erase_if(jobs_, [id](const std::unique_ptr<Job>& job) { return job->id == id; });
}

} // namespace platform::desktop
