/*
 * Plays video ads through the platform's client and stops the game meanwhile. Setting up creates
 * the client and picks the zones; the pre-roll and level calls then ask it for a video. The client
 * answers through status codes, and these, not the request, pause and resume the runtime.
 */
#include "core/util/VideoAds.h"

#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "display/Runtime.h"
#include "sdk/VideoScreen.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "VideoAds";

} // namespace

void VideoAds::init() {
    VideoAds& ads = getInstance();
    const platform::Device& device = Util::device();
    ads.client_ = device.network.createVideoAdClient([&ads](std::string_view code) { ads.onStatus(code); });
    if (!ads.client_->isSupported())
        return Log::d(TAG, "Video ads are not supported");

    const platform::VideoAdSettings& settings = device.settings.videoAds;
    const platform::VideoAdAccount& account = Constants::IOS ? settings.ios : settings.other;
    const int testGroup = SharedUtil::getTestGroup();
    ads.videoZonePreroll_ = account.prerollZone;
    ads.videoZoneLevel_ = account.levelZones.at(testGroup);
    ads.bufferMax_ = testGroup;
    ads.client_->configure("version=1.1", account.appId, {ads.videoZonePreroll_, ads.videoZoneLevel_});
    Log::d(TAG, "Video ads are configured");
}

void VideoAds::doPreroll() {
    VideoAds& ads = getInstance();
    Log::d(TAG, "Pre-roll zone: {}", zoneStatus(ads.videoZonePreroll_));
    ads.show(ads.videoZonePreroll_);
}

void VideoAds::doAd() {
    VideoAds& ads = getInstance();
    Log::d(TAG, "Level zone: {}", zoneStatus(ads.videoZoneLevel_));
    // With test group 2 the calls go: show, skip, skip, show. The count is refilled after a
    // request whether or not a video was shown.
    if (ads.buffer_ > 0) {
        --ads.buffer_;
        return;
    }
    ads.show(ads.videoZoneLevel_);
    ads.buffer_ = ads.bufferMax_;
}

std::string_view VideoAds::zoneStatus(const std::string& zone) {
    return getInstance().client_->zoneStatus(zone);
}

void VideoAds::show(const std::string& zone) {
    const bool shown = client_->showVideoAd(zone);
    Log::d(TAG, "Video shown: {}", shown);
}

void VideoAds::onStatus(std::string_view code) {
    Log::d(TAG, "Status: {}", code);
    display::Runtime& runtime = display::Runtime::getInstance();
    if (code == platform::VideoAdClient::STARTED) {
        runtime.pause();
        // The stage owns the screen and only a weak reference stays here, so a screen that is
        // already gone is simply not disposed of.
        screen_ = share(runtime.nativeStage().add<VideoScreen>(runtime.nativeStage().size(), *client_));
    } else if (code.starts_with(platform::VideoAdClient::FINISHED)) {
        // FINISHED is matched as a prefix, since the code may carry more text after it. The game
        // resumes even when no screen is left.
        if (const auto screen = screen_.lock())
            screen->dispose();
        runtime.resume();
    }
}

} // namespace harvelle
