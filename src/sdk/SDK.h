#pragma once

#include "core/Display.h"
#include "sdk/util/GA.h"
#include "support/Singleton.h"

#include <optional>
#include <string_view>

namespace harvelle {

class MoreGamesButton;

/// The game's one way into the promotion kit, which draws on the native stage, in the device's pixels.
/// The kit is idle until `setGame`.
class SDK : public support::Singleton<SDK> {
public:
    /// Called when the pre-roll page closes; may be unset.
    Callback playButtonCallBack;

    /// Starts the kit and its analytics. The id goes to the ad server and names the kit's own store.
    static void setGame(std::string gamename, std::string id, display::Stage& stage, Texture splash);
    static const std::string& getGameID();

    /// These two throw std::logic_error before `setGame`.
    static void initMoreGameButton(VAlign vAlign, HAlign hAlign, int size = 100);
    static void showPreRoll();

    /// These do nothing on a device where the kit does not run.
    static void showMoreGameButton();
    static void hideMoreGameButton();

    /// No banner or interstitial network is bound, so these do nothing.
    static void setAbmob(std::string_view /*id*/) {}
    static void showBanner(std::string_view /*horizontalAlign*/, std::string_view /*verticalAlign*/) {}
    static void hideBanner() {}
    static void showBigAd(std::string_view /*horizontalAlign*/, std::string_view /*verticalAlign*/) {}
    static void preLoadInterstitial(std::string_view /*idAndroid*/, std::string_view /*idIos*/) {}
    static void showInterstitialIfReady() {}

private:
    static SDK& started();

    std::string gameid_;
    std::string gamename_;
    display::Stage* myStage_ = nullptr;
    std::optional<Texture> image_;
    MoreGamesButton* mgb_ = nullptr;
    GA analytics_;
};

} // namespace harvelle
