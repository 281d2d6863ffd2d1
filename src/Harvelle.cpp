/*
 * Sets up one run of the game and passes the application's calls on to the runtime. The
 * constructor settles the constants, language, device measures and saved state before it puts Game
 * on the stage. After that, step and idle poll the network and drive the runtime, while activate
 * and deactivate work as a pair: one stores a time stamp, the other turns the time since then into
 * lives.
 */
#include "Harvelle.h"

#include "Game.h"
#include "core/ui/HUD.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

#include <algorithm>
#include <utility>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Harvelle";

} // namespace

// The HUD is declared after the services, so they are all built before it and destroyed after it.
Harvelle::Harvelle(platform::Device& device) : runtime_(device), hud_(std::make_shared<HUD>()) {
    Constants::setGame();
    Language::initLanguage();
    // Must follow setGame, which would otherwise overwrite the measured width and platform flags.
    measureDevice();
    SharedUtil::initSaveStates();
    if (Constants::ADS_ENABLED)
        VideoAds::init();
    if (Util::doAds())
        initBriskLaneSDK();
    device.system.keepAwake();

    runtime_.stage().setSize(Util::stageRect().size());
    runtime_.stage().add<Game>(hud_);
}

Harvelle::~Harvelle() {
    Util::device().workers.cancelAll();
    SoundManager::stopAll();
    // The runtime is the first member and so would be destroyed last, after the services. Clearing
    // it here happens while they still exist.
    runtime_.clear();
}

void Harvelle::measureDevice() {
    const platform::DeviceInfo& info = Util::device().info;
    Constants::IOS = info.manufacturer.find("iOS") != std::string::npos;
    Constants::ANDROID = info.manufacturer.find("Android") != std::string::npos;
    // Whole-number arithmetic, multiplied before dividing: 1920x1080 gives 800 * 1920 / 1080 =
    // 1422. A 600x800 screen would give 600 and is raised to 1066.
    Constants::STAGE_WIDTH =
        std::max(Constants::STAGE_HEIGHT * info.screenWidth / info.screenHeight, Constants::MIN_STAGE_WIDTH);
    Log::d(TAG, "Language from Device: {}", info.language);
    Log::d(TAG, "DEvice: {}x{}", info.screenWidth, info.screenHeight);
    Log::d(TAG, "Stage: {}x{}", Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
}

void Harvelle::initBriskLaneSDK() {
    const platform::Settings& settings = Util::device().settings;
    // Loaded at once, ahead of the request for SDKPic below.
    Assets::assetsManager().loadNow("media/textures/kit");
    SDK::setGame("Lollimere 2", "code.brisklane.lollimere2", runtime_.nativeStage(),
                 Assets::getTexture("SDKPic"));
    SDK::initMoreGameButton(VAlign::bottom, HAlign::left);
    SDK::setAbmob(Constants::ANDROID ? settings.bannerIdAndroid : settings.bannerIdIos);
    sdk_.playButtonCallBack = [] { Log::d(TAG, "The pre-roll is done"); };
    SDK::showPreRoll();
}

void Harvelle::step() {
    runtime_.device().network.poll();
    runtime_.step();
}

void Harvelle::idle(Seconds elapsed) {
    runtime_.device().network.poll();
    runtime_.idle(elapsed);
}

void Harvelle::activate() {
    // The flag starts false, so the first call does the full work; a repeated call without a
    // deactivate between them does nothing, and lives are not added twice.
    if (std::exchange(active_, true))
        return;
    runtime_.start();

    const auto elapsed = Util::device().clock.sinceEpoch() - SharedUtil::loadTimeStamp();
    Log::d(TAG, "Time elapsed: {:.0f}milliseconds", elapsed.count());
    hud_->addLivesForTimeAway(elapsed);

    SoundManager::applyPreferences();
}

void Harvelle::deactivate() {
    // A second time stamp would throw away the time since the first.
    if (!std::exchange(active_, false))
        return;
    runtime_.stop();
    hud_->holdLivesTimer();
    SharedUtil::saveTimeStamp();
    SoundManager::getMusicInstance().muteAll();
    SoundManager::getSoundInstance().muteAll();
}

} // namespace harvelle
