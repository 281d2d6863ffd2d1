#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

namespace platform::desktop {

/// HTTP on libcurl's multi interface. The library is not started before the first request.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
    /// What one poll takes of the answers, across all requests, so that a poll stays short however fast a
    /// server sends. A request that has more waits for the next poll.
    static constexpr std::size_t BYTES_PER_POLL = 512 << 10;

    /// How a request that is dropped ends. On the game's thread it must not wait for a name look-up, which
    /// then goes on alone; on a thread that may wait, it is better waited for.
    enum class Ending { atOnce, waiting };

    explicit CurlHttp(Seconds timeout, Ending ending = Ending::atOnce,
                      std::size_t bytesPerPoll = BYTES_PER_POLL);
    ~CurlHttp() override;

    std::unique_ptr<Transfer> send(const HttpRequest& request, Handler onDone) override;
    void poll();

    /// What the last poll took of the answers.
    std::size_t lastPollBytes() const;

    /// Sleeps until a request may move on, for `longest` at most, and then polls.
    void wait(Seconds longest);

private:
    struct Session;

    Seconds timeout_;
    Ending ending_;
    std::size_t bytesPerPoll_;
    std::unique_ptr<Session> session_;
};

/// The address that a link on the page at `base` leads to; empty if it makes no sense.
std::string resolveAddress(const std::string& base, const std::string& link);

} // namespace platform::desktop
