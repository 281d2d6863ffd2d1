#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

namespace platform::desktop {

/// HTTP on libcurl's multi interface. The library is not started before the first request.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

    explicit CurlHttp(Seconds timeout);
    ~CurlHttp() override;

    std::unique_ptr<Transfer> send(const HttpRequest& request, Handler onDone) override;
    void poll();

private:
    struct Session;

    Seconds timeout_;
    std::unique_ptr<Session> session_;
};

/// The address that a link on the page at `base` leads to; empty if it makes no sense.
std::string resolveAddress(const std::string& base, const std::string& link);

} // namespace platform::desktop
