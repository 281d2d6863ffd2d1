/*
 * Builds the web services from the settings and hands them out. Web views and video ads load
 * through the same pages_, while analytics goes through http_; poll drives both, so it has to be
 * called regularly.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "platform/desktop/web/HtmlView.h"
#include "platform/desktop/web/PageAdClient.h"

namespace platform::desktop {

DesktopNetwork::DesktopNetwork(const Settings& settings, DeviceInfo info, System& system,
                               PageLimits pageLimits)
    : hasAdServer_(!settings.adServer.host.empty()), videoAds_(settings.videoAds), info_(std::move(info)),
      system_(system), http_(Seconds(settings.requestTimeout)), analytics_(http_, settings.analyticsAddress),
      pages_(Seconds(settings.requestTimeout), std::move(pageLimits)) {}

// Without an ad server's host in the settings there is no web view, so callers must be ready for
// null.
std::unique_ptr<WebView> DesktopNetwork::createWebView(int width, int height, WebView::Listener listener) {
    return hasAdServer_ ? std::make_unique<HtmlView>(pages_, width, height, std::move(listener)) : nullptr;
}

std::unique_ptr<VideoAdClient> DesktopNetwork::createVideoAdClient(VideoAdClient::StatusHandler onStatus) {
    return std::make_unique<PageAdClient>(pages_, system_, info_, videoAds_, std::move(onStatus));
}

void DesktopNetwork::poll() {
    http_.poll();
    pages_.poll();
}

} // namespace platform::desktop
