/*
 * Ties the HTTP client, the analytics and the page loader into one object that owns them, so that
 * a single poll serves them all.
 */
#pragma once

#include "platform/Network.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/HttpAnalytics.h"
#include "platform/desktop/web/PageLoader.h"

namespace platform::desktop {

/// The network services on libcurl and litehtml.
class DesktopNetwork final : public Network {
public:
    DesktopNetwork(const Settings& settings, DeviceInfo info, System& system, PageLimits pageLimits = {});

    Http& http() override { return http_; }
    Analytics& analytics() override { return analytics_; }
    std::unique_ptr<WebView> createWebView(int width, int height, WebView::Listener listener) override;
    std::unique_ptr<VideoAdClient> createVideoAdClient(VideoAdClient::StatusHandler onStatus) override;
    void poll() override;

private:
    bool hasAdServer_;
    VideoAdSettings videoAds_;
    // A copy, so changes to the device's facts after construction do not reach the video ads.
    DeviceInfo info_;
    System& system_;
    // Must stay above analytics_, which is constructed with it and destroyed before it.
    CurlHttp http_;
    HttpAnalytics analytics_;
    PageLoader pages_;
};

} // namespace platform::desktop
