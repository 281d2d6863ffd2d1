/*
 * Pictures the ad pages and the more-games button on an Android device, one scene for each
 * orientation. Each scene has its own AdServer, whose settings go into the device's options before
 * the game starts.
 */
#include "core/util/VideoAds.h"
#include "playtest/WebPages.h"
#include "playtest/commands/Tour.h"
#include "support/AdServer.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

/// A scene on an Android device, with an ad server of its own.
Scene withAds(std::string name, decltype(Scene::visit) visit, bool portrait = false) {
    // The server is made here and not in withAds, since prepare runs in the process that plays the
    // scene. The mutable capture keeps it alive after prepare returns, while the game is running.
    const auto prepare = [portrait, server = std::shared_ptr<support::AdServer>()](Options& options) mutable {
        server = std::make_shared<support::AdServer>();
        options.device.manufacturer = "Android";
        options.device.settings = server->settings();
        // The tour has already set the screen, so its default 1280x800 becomes 800x1280.
        if (portrait)
            std::swap(options.device.screen.width, options.device.screen.height);
    };
    return {std::move(name), {.store = {{"levelsCompleted", 2}}}, std::move(visit), prepare};
}

/// The more-games button's page, under the pre-roll, is the other one.
void waitForPreRoll(Driver& game) {
    waitForNetwork(game, [] { return webPages().size() == 2; });
}

void landscape(Driver& game, const Shoot& shoot) {
    waitForPreRoll(game);
    shoot("kit-pre-roll");
    game.press("Play");
    game.wait(2s);
    shoot("kit-button");

    // With the pre-roll dismissed by Play, the page in front is the button's.
    tapPixel(game, webPages().front().center());
    waitForNetwork(game, [] { return !webPages().empty(); });
    shoot("kit-panel");
    game.press("bl_button_close_dialog");
    game.wait(0.2s);
    shoot("kit-panel-closing");
    game.wait(1s);

    // The ad has to be there before doPreroll asks for it.
    waitForVideoAd(game, "other-pre");
    harvelle::VideoAds::doPreroll();
    game.wait(2s);
    shoot("kit-video");
    game.wait(4s);

    game.level(3);
    game.wait(6s);
    shoot("kit-button-in-level");
}

void portrait(Driver& game, const Shoot& shoot) {
    waitForPreRoll(game);
    shoot("kit-pre-roll-portrait");
}

const TourArea KIT([] {
    return std::vector{withAds("kit-landscape", landscape), withAds("kit-portrait", portrait, true)};
});

} // namespace
} // namespace playtest
