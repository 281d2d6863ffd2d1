#pragma once

#include "platform/Http.h"
#include "support/Singleton.h"

#include <vector>

namespace harvelle {

/// The kit's own analytics. Only screen views are sent; its events are formed and go no further than the log.
/// Where analytics is unsupported, nothing here does anything.
class GA : public support::Singleton<GA> {
public:
    /// Handles the installation date once per installation, and reports the start.
    static void initGoogleAnalytics();

    static void trackGameStarted();
    static void trackCrossPromotionView();
    static void trackMoreGamesView();

    /// Notes the kind of connection, and tries it on the probe page.
    static void trackInternetConnection();

private:
    std::vector<std::unique_ptr<platform::Transfer>> probes_;
};

} // namespace harvelle
