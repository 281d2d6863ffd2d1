#pragma once

namespace harvelle {

/// The video ads before the first level of a run and after levels.
class VideoAds {
public:
    static void init() {}
    static void doPreroll() {}
    static void doAd() {}
};

} // namespace harvelle
