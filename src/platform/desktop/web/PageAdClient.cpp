/*
 * Keeps a web view loaded ahead for each zone and runs at most one of them as an ad. The listener
 * moves a zone's state as its view reports, showVideoAd starts a ready zone, and advance or a
 * followed link ends it through finish, which loads the zone's page anew.
 */
#include "platform/desktop/web/PageAdClient.h"

#include "platform/Address.h"
#include "platform/desktop/web/HtmlView.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace platform::desktop {

PageAdClient::PageAdClient(PageLoader& pages, System& system, const DeviceInfo& info,
                           const VideoAdSettings& settings, StatusHandler onStatus)
    : pages_(pages), system_(system), width_(info.screenWidth), height_(info.screenHeight),
      address_(settings.address), duration_(settings.seconds), onStatus_(std::move(onStatus)) {}

void PageAdClient::configure(const std::string& options, const std::string& appId,
                             const std::vector<std::string>& zones) {
    const char separator = address_.find('?') == std::string::npos ? '?' : '&';
    for (const std::string& id : zones) {
        if (id.empty() || zones_.contains(id))
            continue;
        // The listener keeps a reference to this zone, which stays valid because a std::map does
        // not move its elements.
        Zone& zone = zones_[id];
        zone.address =
            fmt::format("{}{}{}&{}", address_, separator, options, formQuery({{"app", appId}, {"zone", id}}));
        zone.view = std::make_shared<HtmlView>(pages_, width_, height_, listenerFor(zone));
        fetch(zone);
    }
}

WebView::Listener PageAdClient::listenerFor(Zone& zone) {
    return {.locationChanging =
                [this, &zone](const std::string& location) {
                    // A zone that is not on show may be redirected while it loads; only the
                    // running ad sends its links outside.
                    if (running_ != &zone)
                        return WebView::Navigation::follow;
                    system_.openAddress(location);
                    finish(false);
                    // Following the link here would replace the load that finish has just begun.
                    return WebView::Navigation::cancel;
                },
            .complete = [&zone] { zone.state = State::ready; },
            .error = [&zone](const std::string&) { zone.state = State::failed; }};
}

void PageAdClient::fetch(Zone& zone) {
    zone.state = State::loading;
    zone.view->load(zone.address);
}

std::string_view PageAdClient::zoneStatus(const std::string& zone) const {
    // In the order of State, whose values index it.
    constexpr std::array NAMES{"loading", "failed", "ready"};
    const auto found = zones_.find(zone);
    return found == zones_.end() ? "off" : NAMES.at(static_cast<std::size_t>(found->second.state));
}

bool PageAdClient::showVideoAd(const std::string& zone) {
    const auto found = zones_.find(zone);
    if (running_ || found == zones_.end())
        return false;
    if (found->second.state == State::failed)
        fetch(found->second); // for the next time
    if (found->second.state != State::ready)
        return false;
    running_ = &found->second;
    played_ = {};
    onStatus_(STARTED);
    return true;
}

void PageAdClient::advance(Seconds elapsed) {
    if (!running_)
        return;
    // The cap makes the comparison below exact: with a duration of 30, 29.9 + 0.2 becomes 30.
    played_ = std::min(played_ + elapsed, duration_);
    if (played_ == duration_)
        finish(true);
}

void PageAdClient::finish(bool ranToItsEnd) {
    // running_ is cleared before the fetch, so that a redirect of the new load is not taken for a
    // tapped link.
    fetch(*std::exchange(running_, nullptr));
    onStatus_(fmt::format("{}|{}", FINISHED, ranToItsEnd));
}

} // namespace platform::desktop
