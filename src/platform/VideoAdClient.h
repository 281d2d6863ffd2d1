#pragma once

#include "platform/Time.h"
#include "platform/WebView.h"

#include <memory>
#include <string_view>

namespace platform {

/// Fetches a zone's ad ahead of time, so that it starts at once or not at all.
class VideoAdClient {
public:
    /// Every STARTED is followed by one code that begins with FINISHED: with "|true" when the ad ran to its
    /// end, with "|false" when it was cut short.
    static constexpr std::string_view STARTED = "AdStarted";
    static constexpr std::string_view FINISHED = "AdFinished";
    using StatusHandler = std::function<void(std::string_view code)>;

    virtual ~VideoAdClient() = default;

    virtual bool isSupported() const = 0;
    virtual void configure(const std::string& options, const std::string& appId,
                           const std::vector<std::string>& zones) = 0;

    /// "off", "loading", "failed" or "ready".
    virtual std::string_view zoneStatus(const std::string& zone) const = 0;

    /// Whether an ad has started.
    virtual bool showVideoAd(const std::string& zone) = 0;

    /// The running ad, as large as the screen, to be shown above everything. Null without one.
    virtual std::shared_ptr<WebView> page() const = 0;

    /// Plays the running ad on.
    virtual void advance(Seconds elapsed) = 0;

    /// The share of the running ad's time that has passed.
    virtual double progress() const = 0;
};

} // namespace platform
