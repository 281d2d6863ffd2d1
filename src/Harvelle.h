#pragma once

#include "Assets.h"
#include "core/util/GATracker.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"
#include "core/util/VideoAds.h"
#include "display/Runtime.h"
#include "platform/Application.h"
#include "sdk/SDK.h"

namespace harvelle {

class HUD;

/// One run of the game on a device. It owns every screen and service; they all end with it.
class Harvelle final : public platform::Application {
public:
    explicit Harvelle(platform::Device& device);
    ~Harvelle() override;

    void step() override;
    void idle(Seconds elapsed) override;
    void draw() override { runtime_.draw(); }
    void touch(TouchPhase phase, double x, double y) override { runtime_.touch(phase, {x, y}); }
    bool key(platform::Key key) override { return runtime_.key(key); }
    void contextRecreated() override { runtime_.contextRecreated(); }

    /// Adds the lives that grew while the game was away, and brings the sound back.
    void activate() override;

    /// Halts the game, mutes it, and stores the time.
    void deactivate() override;

private:
    void measureDevice();
    void initBriskLaneSDK();

    display::Runtime runtime_;
    Language language_;
    GATracker tracker_;
    SoundManagers soundManagers_;
    Assets assets_;
    VideoAds videoAds_;
    SDK sdk_;
    std::shared_ptr<HUD> hud_;
    bool active_ = false;
};

} // namespace harvelle
