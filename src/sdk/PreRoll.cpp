/*
 * Shows a start-up page made of local pieces and a web pane. Being staged for the first time asks
 * for the page's address; the address comes back as an event on this node and is loaded into the
 * pane. A completed load reveals the pieces, while a failed load or a press on Play closes the
 * page and runs the game's callback.
 */
#include "sdk/PreRoll.h"

#include "Constants.h"
#include "sdk/PlayButton.h"
#include "sdk/SDK.h"
#include "sdk/SDKEvent.h"
#include "sdk/WebPane.h"
#include "sdk/util/Pictures.h"
#include "sdk/util/TB.h"
#include "sdk/util/URLBuilder.h"

#include <algorithm>
#include <cmath>

namespace harvelle {

PreRoll::Layout PreRoll::Layout::of(Size screen) {
    using std::trunc;
    const auto [w, h] = screen;
    const double tabMorgamesArea = trunc(0.15 * std::min(w, h));
    const double size = trunc(0.05 * std::min(w, h));

    // A square screen counts as landscape. In both layouts the web view reaches below the screen's
    // edge, which `WebPane` takes into account when it scrolls.
    if (h > w) {
        const Rect box{0, trunc(0.15 * h), w, trunc(0.15 * h)};
        const Rect button{trunc(0.68 * w), trunc(0.165 * h), trunc(0.26 * w), trunc(0.115 * h)};
        const Rect strip{0, trunc(0.31 * h), w, tabMorgamesArea};
        // The name's line is as wide as the screen but shifted left, so that its middle lies
        // halfway between the left edge and the button. With the button at 680 on a width of 1000,
        // the line runs from -160 to 840, around 340.
        return {.textSize = size,
                .playTextSize = trunc(0.04 * h),
                .picture = {0, 0, w},
                .box = box,
                .playButton = button,
                .gameName = {(button.x - w) / 2, box.y + (box.height - size) * 0.35, w, size},
                .strip = strip,
                .webView = {0, strip.bottom(), w, h - strip.y + strip.height}};
    }

    // The strip and the web view share the left part, and the picture, the box and the button
    // share the rest. With `w` 1000, `tab` is 600 and the button runs from 620 to 980, 20 clear on
    // each side.
    const double tab = trunc(0.6 * w);
    const Rect box{tab, trunc(0.7 * h), w - tab, trunc(0.5 * h)};
    const Rect button{tab + 20, trunc(0.85 * h - 20), w - tab - 40, trunc(0.15 * h)};
    return {.textSize = size,
            .playTextSize = trunc(0.08 * h),
            .picture = {tab, 0, trunc(0.4 * w)},
            .box = box,
            .playButton = button,
            .gameName = {tab, box.y + (button.y - box.y - size) / 2 - 10, w - tab, size},
            .strip = {0, 0, tab, tabMorgamesArea},
            .webView = {0, tabMorgamesArea, tab, h}};
}

PreRoll::PreRoll(Size screen, const Texture& image, const std::string& gamename)
    : background_(addChild(stretched("black", {0, 0, screen.width, screen.height}))), pieces_(add<Sprite>()),
      swv_(add<WebPane>(Layout::of(screen).webView)) {
    // Outside iOS nothing is drawn until `reveal`, so whatever lies behind this node stays in
    // sight while the page loads.
    background_.setVisible(Constants::IOS);
    pieces_.setVisible(false);
    addPieces(Layout::of(screen), image, gamename);

    // On iOS a redirect before the page is there already reveals the pieces; elsewhere they wait
    // for COMPLETE. Calling `reveal` again changes nothing.
    swv_.openLinksOutside([this] {
        if (Constants::IOS)
            reveal();
    });
    on(SDKEvent::ADDRESS_READY, [this](const std::string& preURL) { swv_.load(preURL); });
    on(WebPane::COMPLETE, [this] { reveal(); });
    on(WebPane::ERROR, [this] { close(); });
    on(SDKEvent::PLAY_BUTTON_HIT, [this] { close(); });
}

void PreRoll::onFirstStaged() {
    GA::trackCrossPromotionView();
    // The answer arrives as ADDRESS_READY on this node, which the constructor has already
    // subscribed to.
    URLBuilder::getPreRollURL(*this);
}

void PreRoll::addPieces(const Layout& layout, const Texture& image, const std::string& gamename) {
    auto& picture = pieces_.add<Image>(image);
    picture.scaleToWidth(layout.picture.width);
    picture.setPosition(layout.picture.at(Anchor::topLeft));

    pieces_.addChild(stretched("black", layout.box)).setAlpha(0.4);
    pieces_.add<PlayButton>(layout.playButton, layout.playTextSize);
    // The name's letters hang from the top of its line, which is taller than they are.
    Rect nameLine = layout.gameName;
    nameLine.height *= TB::LINE_HEIGHT;
    pieces_.addChild(TB::label(gamename, nameLine, layout.textSize, WHITE));
    pieces_.addChild(stretched("blackgrey", layout.strip));
    pieces_.addChild(TB::label(TB::MORE_GAMES, layout.strip, layout.textSize, WHITE));
}

void PreRoll::reveal() {
    background_.setVisible(true);
    pieces_.setVisible(true);
}

void PreRoll::close() {
    // The page is disposed of before the callback runs, so the game's code does not find it still
    // open. After that only the SDK singleton is used, not this object's members.
    dispose();
    if (const Callback& callback = SDK::getInstance().playButtonCallBack)
        callback();
}

} // namespace harvelle
