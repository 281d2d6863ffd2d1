#pragma once

#include "platform/Network.h"

#include <deque>

namespace platform::desktop {

/// Posts each screen view to one address, as the form "trackingId=...&screen=...".
class HttpAnalytics final : public Analytics {
public:
    HttpAnalytics(Http& http, std::string address) : http_(http), address_(std::move(address)) {}

    bool isSupported() const override { return !address_.empty(); }
    void sendScreenView(const std::string& trackingId, const std::string& path) override;

private:
    void sendNext();

    Http& http_;
    std::string address_;
    std::deque<std::string> waiting_;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace platform::desktop
