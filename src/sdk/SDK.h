#pragma once

#include <string_view>

namespace harvelle {

/// The game's one way into the promotion kit.
class SDK {
public:
    /// Does nothing on a device where the kit does not run.
    static void showMoreGameButton() {}

    /// No banner or interstitial network is bound, so these do nothing.
    static void showBanner(std::string_view /*horizontalAlign*/, std::string_view /*verticalAlign*/) {}
    static void hideBanner() {}
    static void preLoadInterstitial(std::string_view /*idAndroid*/, std::string_view /*idIos*/) {}
    static void showInterstitialIfReady() {}
};

} // namespace harvelle
