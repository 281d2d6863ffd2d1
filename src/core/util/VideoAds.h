#pragma once

#include "platform/VideoAdClient.h"
#include "support/Singleton.h"

namespace display {
class Node;
}

namespace harvelle {

/// The video ads before the first level of a run and after levels. The game is paused while one plays.
class VideoAds : public support::Singleton<VideoAds> {
public:
    /// Comes before the other two, and after the test group has been drawn.
    static void init();
    static void doPreroll();

    /// Asks for a level video at the first call, and then skips as many calls as the test group's number.
    static void doAd();

    static std::string_view zoneStatus(const std::string& zone);

private:
    void show(const std::string& zone);
    void onStatus(std::string_view code);

    std::unique_ptr<platform::VideoAdClient> client_;
    std::string videoZonePreroll_;
    std::string videoZoneLevel_;
    int bufferMax_ = 0;
    int buffer_ = 0;
    std::weak_ptr<display::Node> screen_;
};

} // namespace harvelle
