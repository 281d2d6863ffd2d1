#pragma once

#include "platform/Http.h"
#include "platform/VideoAdClient.h"
#include "platform/WebView.h"

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool isSupported() const = 0;

    /// Views are sent in order, and one that fails is dropped. Does nothing where analytics is unsupported.
    virtual void sendScreenView(const std::string& trackingId, const std::string& path) = 0;
};

/// The services that reach beyond the device. One without an address in the settings is unsupported, and
/// opens no connection. What is made here must not outlive this object.
class Network {
public:
    virtual ~Network() = default;

    virtual Http& http() = 0;
    virtual Analytics& analytics() = 0;

    /// Null where web views are unsupported.
    virtual std::unique_ptr<WebView> createWebView(int width, int height, WebView::Listener listener) = 0;
    virtual std::unique_ptr<VideoAdClient> createVideoAdClient(VideoAdClient::StatusHandler onStatus) = 0;

    /// Moves every request on without waiting, and calls the handlers of those that have ended.
    virtual void poll() = 0;
};

} // namespace platform
