#pragma once

#include <array>
#include <string>

namespace platform {

/// The server of the promotion kit's pages.
struct AdServerSettings {
    std::string host;
    int port = 82;
    std::string pageZone;
    std::string buttonZone;
};

struct VideoAdAccount {
    std::string appId;
    std::string prerollZone;
    std::array<std::string, 4> levelZones; ///< by test group
};

struct VideoAdSettings {
    std::string address;
    int seconds = 5; ///< how long an ad shows
    VideoAdAccount ios;
    VideoAdAccount other;
};

/// The values that differ from one deployment to the next. Addresses and ids are empty unless the settings
/// file gives them.
struct Settings {
    std::string communityPage;
    std::string credits; ///< replaces the built-in credit block
    std::string analyticsKey;
    std::string bannerIdIos;
    std::string bannerIdAndroid;
    std::string interstitialIdIos;
    std::string interstitialIdAndroid;
    std::string analyticsAddress;
    std::string kitAnalyticsKey;
    std::string probePage;  ///< any public page, loaded only to try the connection
    int requestTimeout = 8; ///< seconds
    AdServerSettings adServer;
    VideoAdSettings videoAds;
};

} // namespace platform
