/*
 * Lists the web pages on the native stage, waits for the network in real time and turns device
 * pixels into taps on the stage.
 */
#include "playtest/WebPages.h"

#include "core/util/VideoAds.h"
#include "display/Runtime.h"
#include "sdk/WebPane.h"
#include "support/LoopbackServer.h"

namespace playtest {
namespace {

void collect(const display::Node& node, std::vector<display::Rect>& pages) {
    if (!node.visible())
        return;
    // A pane with a page is not searched further, and children are visited in their order, so a
    // later page lies over an earlier one.
    if (const auto* pane = dynamic_cast<const harvelle::WebPane*>(&node); pane && pane->hasPage())
        pages.push_back(pane->globalBounds());
    else if (const auto* sprite = dynamic_cast<const display::Sprite*>(&node))
        for (const auto& child : sprite->children())
            collect(*child, pages);
}

} // namespace

std::vector<display::Rect> webPages() {
    std::vector<display::Rect> pages;
    collect(display::Runtime::getInstance().nativeStage(), pages);
    return pages;
}

void waitForNetwork(Driver& game, const std::function<bool()>& done) {
    // The flag is cleared on a failure too, or the Driver would still count as waiting in later
    // steps.
    game.waitingForNetwork = true;
    try {
        support::pumpUntil([&] { game.step(); }, done);
    } catch (...) {
        game.waitingForNetwork = false;
        throw;
    }
    game.waitingForNetwork = false;
}

void waitForVideoAd(Driver& game, const std::string& zone) {
    waitForNetwork(game, [&] { return harvelle::VideoAds::zoneStatus(zone) == "ready"; });
}

void tapPixel(Driver& game, Point pixel) {
    game.tap(stageToScreen().inverted().apply(pixel));
}

} // namespace playtest
