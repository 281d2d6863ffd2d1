#pragma once

#include "platform/Settings.h"
#include "support/LoopbackServer.h"

namespace support {

/// Stands in for the ad server, the video-ad network and the analytics service, with pages of made-up games.
/// The delivery page redirects to "/games", whose first card is at its top and links to FIRST_GAME.
class AdServer : public LoopbackServer {
public:
    static constexpr const char* FIRST_GAME = "market://details?id=org.example.pond";

    AdServer();

    /// Settings in which every service points here.
    platform::Settings settings() const;
};

} // namespace support
