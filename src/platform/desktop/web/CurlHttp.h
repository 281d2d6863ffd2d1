#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

namespace platform::desktop {

/// HTTP on libcurl's multi interface. The library is not started before the first request.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

    /// How a request that is dropped ends. On the game's thread it must not wait for a name look-up, which
    /// then goes on alone; on a thread that may wait, it is better waited for.
    enum class Ending { atOnce, waiting };

    explicit CurlHttp(Seconds timeout, Ending ending = Ending::atOnce);
    ~CurlHttp() override;

    std::unique_ptr<Transfer> send(const HttpRequest& request, Handler onDone) override;
    void poll();

    /// Sleeps until a request may move on, for `longest` at most, and then polls.
    void wait(Seconds longest);

private:
    struct Session;

    Seconds timeout_;
    Ending ending_;
    std::unique_ptr<Session> session_;
};

/// The address that a link on the page at `base` leads to; empty if it makes no sense.
std::string resolveAddress(const std::string& base, const std::string& link);

} // namespace platform::desktop
