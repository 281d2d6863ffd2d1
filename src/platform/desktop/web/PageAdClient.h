#pragma once

#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/VideoAdClient.h"
#include "platform/desktop/web/PageLoader.h"

#include <map>

namespace platform::desktop {

/// A video-ad client without video: a zone's ad is the web page at "ADDRESS?OPTIONS&app=...&zone=...", shown
/// for the time in the settings. A tapped link opens outside the application and ends the ad.
class PageAdClient final : public VideoAdClient {
public:
    PageAdClient(PageLoader& pages, System& system, const DeviceInfo& info, const VideoAdSettings& settings,
                 StatusHandler onStatus);

    bool isSupported() const override { return !address_.empty(); }
    void configure(const std::string& options, const std::string& appId,
                   const std::vector<std::string>& zones) override;
    std::string_view zoneStatus(const std::string& zone) const override;
    bool showVideoAd(const std::string& zone) override;
    std::shared_ptr<WebView> page() const override { return running_ ? running_->view : nullptr; }
    void advance(Seconds elapsed) override;
    double progress() const override { return played_ / duration_; }

private:
    enum class State { loading, failed, ready };

    struct Zone {
        std::string address;
        std::shared_ptr<WebView> view;
        State state = State::loading;
    };

    WebView::Listener listenerFor(Zone& zone);
    static void fetch(Zone& zone);
    void finish(bool ranToItsEnd);

    PageLoader& pages_;
    System& system_;
    int width_;
    int height_;
    std::string address_;
    Seconds duration_;
    StatusHandler onStatus_;
    std::map<std::string, Zone> zones_;
    Zone* running_ = nullptr;
    Seconds played_{};
};

} // namespace platform::desktop
