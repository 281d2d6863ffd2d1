#include "platform/desktop/web/CurlHttp.h"

#include "platform/Address.h"
#include "platform/desktop/Owned.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include <utility>
#include <vector>

namespace platform::desktop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

class CurlTransfer;

/// What the poll under way may still take of the answers, and the requests that it has paused for want of it.
struct Budget {
    std::size_t perPoll = 0;
    std::size_t taken = 0;
    std::vector<CurlTransfer*> paused;
};

class CurlTransfer final : public Transfer {
public:
    CurlTransfer(CURLM* multi, Budget& budget, const HttpRequest& request, Seconds timeout,
                 CurlHttp::Ending ending, Http::Handler onDone)
        : multi_(multi), budget_(budget), allowance_(request.allowance), onDone_(std::move(onDone)) {
        // libcurl would guess a missing scheme. An empty address fails in the ordinary way, at the next poll.
        set(CURLOPT_URL, isWebAddress(request.address) ? request.address.c_str() : "");
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count() * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, ending == CurlHttp::Ending::atOnce ? 1L : 0L);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (request.form)
            set(CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        curl_multi_add_handle(multi_, easy_);
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        std::erase(budget_.paused, this);
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    /// May hand over at once what the library kept, within the budget of the poll under way. What is refused
    /// then is refused to the library only by this call, so the answer fails at its next piece or its end.
    void resume() { curl_easy_pause(easy_, CURLPAUSE_CONT); }

    static CurlTransfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<CurlTransfer*>(transfer);
    }

    void finish(CURLcode result) {
        if (refused_)
            result = CURLE_WRITE_ERROR;
        // What an answer that failed took of the allowance is there for the others again.
        if (result != CURLE_OK && allowance_)
            *allowance_ += std::exchange(charged_, 0);
        HttpResponse response;
        if (result == CURLE_OK)
            response = {"", info(CURLINFO_REDIRECT_URL), info(CURLINFO_CONTENT_TYPE), std::move(body_)};
        else
            response.error =
                result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        // The handler may drop this transfer.
        const Http::Handler onDone = std::move(onDone_);
        onDone(std::move(response));
    }

private:
    /// Takes what goes on the answer, unless this poll has taken all it may. The library then keeps what it
    /// holds and hands the same bytes again once the request goes on.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
        CurlTransfer& transfer = *static_cast<CurlTransfer*>(target);
        std::string& body = transfer.body_;
        if (transfer.refused_ || body.size() + size > CurlHttp::MAX_BODY_BYTES)
            return transfer.refuse();
        Budget& budget = transfer.budget_;
        // The first piece of a poll is always taken, so that every request moves on.
        if (budget.taken > 0 && budget.taken + size > budget.perPoll) {
            budget.paused.push_back(&transfer);
            return CURL_WRITEFUNC_PAUSE;
        }
        if (!transfer.charge(body.size() + size))
            return transfer.refuse();
        if (body.empty())
            body.reserve(transfer.announcedLength());
        body.append(data, size);
        budget.taken += size;
        return size;
    }

    std::size_t refuse() {
        refused_ = true;
        return CURL_WRITEFUNC_ERROR;
    }

    /// Takes what a body of `size` bytes needs of the shared allowance, and at once all that the server has
    /// announced: the answers that come first are whole, rather than all of them cut short.
    bool charge(std::size_t size) {
        const std::size_t needed = std::max(size, announcedLength());
        if (!allowance_ || needed <= charged_)
            return true;
        if (needed - charged_ > *allowance_)
            return false;
        *allowance_ -= needed - charged_;
        charged_ = needed;
        return true;
    }

    /// The length that the server gives, if the body may be that long; it spares copies as the body grows.
    std::size_t announcedLength() const {
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 && static_cast<std::size_t>(length) <= CurlHttp::MAX_BODY_BYTES
                   ? static_cast<std::size_t>(length)
                   : 0;
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    std::string info(CURLINFO what) const {
        const char* text = nullptr;
        curl_easy_getinfo(easy_, what, &text);
        return text ? text : "";
    }

    CURLM* multi_;
    Budget& budget_;
    std::shared_ptr<std::size_t> allowance_;
    std::size_t charged_ = 0; ///< what this answer has taken of the allowance
    bool refused_ = false;    ///< whether a piece of the answer was refused, which fails it
    CURL* easy_ = curl_easy_init();
    Http::Handler onDone_;
    std::string body_;
};

} // namespace

struct CurlHttp::Session {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Budget budget;
};

CurlHttp::CurlHttp(Seconds timeout, Ending ending, std::size_t bytesPerPoll)
    : timeout_(timeout), ending_(ending), bytesPerPoll_(bytesPerPoll) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<Transfer> CurlHttp::send(const HttpRequest& request, Handler onDone) {
    if (!session_) {
        session_ = std::make_unique<Session>();
        session_->budget.perPoll = bytesPerPoll_;
    }
    return std::make_unique<CurlTransfer>(session_->multi.get(), session_->budget, request, timeout_, ending_,
                                          std::move(onDone));
}

void CurlHttp::poll() {
    if (!session_)
        return;
    Budget& budget = session_->budget;
    budget.taken = 0;
    // Those paused first go on first. One that this poll's budget does not cover is paused again.
    for (CurlTransfer* transfer : std::exchange(budget.paused, {}))
        transfer->resume();
    int remaining = 0;
    curl_multi_perform(session_->multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &remaining))
        CurlTransfer::of(message->easy_handle).finish(message->data.result);
}

void CurlHttp::wait(Seconds longest) {
    // A paused request goes on at the next poll, whether or not anything comes in meanwhile.
    if (session_ && session_->budget.paused.empty())
        curl_multi_poll(session_->multi.get(), nullptr, 0, static_cast<int>(longest.count() * 1000), nullptr);
    poll();
}

std::size_t CurlHttp::lastPollBytes() const {
    return session_ ? session_->budget.taken : 0;
}

std::string resolveAddress(const std::string& base, const std::string& link) {
    const std::size_t delimiter = link.find_first_of(":/?#");
    if (delimiter != std::string::npos && link[delimiter] == ':')
        return link;

    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* resolved = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK)
        return {};
    std::string address = resolved;
    curl_free(resolved);
    return address;
}

} // namespace platform::desktop
