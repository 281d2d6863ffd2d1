#pragma once

#include <string>

namespace platform {

/// The values that differ from one deployment to the next. All are empty unless the settings file gives them.
struct Settings {
    std::string communityPage;
    std::string credits; ///< replaces the built-in credit block
    std::string analyticsKey;
    std::string bannerIdIos;
    std::string bannerIdAndroid;
    std::string interstitialIdIos;
    std::string interstitialIdAndroid;
};

} // namespace platform
