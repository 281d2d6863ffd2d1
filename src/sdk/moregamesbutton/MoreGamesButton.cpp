/*
 * Shows a small web page in a corner of the screen and turns a tap on its link into the opening of
 * a panel over the game. The page's attempt to change its location is the signal: it is cancelled,
 * and the panel slides down over a darkening backdrop. The flag panelIsDown_ ties the parts
 * together, as it decides whether the back key is taken and whether show() may bring the button
 * back. After hide() a snapshot may have replaced the live page, so visibility is changed through
 * face().
 */
#include "sdk/moregamesbutton/MoreGamesButton.h"

#include "sdk/SDKEvent.h"
#include "sdk/WebPane.h"
#include "sdk/moregamesbutton/InGameWebView.h"
#include "sdk/util/Pictures.h"
#include "sdk/util/URLBuilder.h"

#include <cmath>

namespace harvelle {
namespace {

constexpr double BACKDROP_ALPHA = 0.7;
constexpr Seconds FADE_TIME = 300ms;

// The free space is shared out by the alignment: on a screen 800 wide, a size of 100 gives x = 0
// for left, 350 for center and 700 for right.
Rect corner(Size screen, VAlign vAlign, HAlign hAlign, double size) {
    const double across = hAlign == HAlign::left ? 0 : hAlign == HAlign::center ? 0.5 : 1;
    const double down = vAlign == VAlign::top ? 0 : vAlign == VAlign::center ? 0.5 : 1;
    return {(screen.width - size) * across, (screen.height - size) * down, size, size};
}

} // namespace

MoreGamesButton::MoreGamesButton(Size screen, VAlign vAlign, HAlign hAlign, std::string gameid, int size)
    : gameId_(std::move(gameid)), back_(addChild(stretched("black", {0, 0, screen.width, screen.height}))),
      panel_(add<InGameWebView>(screen)), swv_(add<WebPane>(corner(screen, vAlign, hAlign, size))) {
    back_.setAlpha(0);
    back_.setVisible(false);
    swv_.setVisible(false);

    on(SDKEvent::CLOSE_BUTTON_HIT, [this] { closePanel(); });
    swv_.on(WebPane::LOCATION_CHANGING, [this](const WebPane::LocationChange& change) {
        // Before there is a page to tap, this is a redirect.
        if (!swv_.hasPage())
            return;
        change.cancel();
        openPanel();
    });
    // With connection_ off, show() does nothing, so closing the panel later does not bring the
    // failed page back either.
    swv_.on(WebPane::ERROR, [this] {
        hide();
        connection_ = false;
    });
}

void MoreGamesButton::onFirstStaged() {
    stage()->on(display::KEY_DOWN, *this, [this](display::KeyPress& press) {
        // While the panel is up, the back key is left to the other listeners.
        if (press.key != display::Key::back || !panelIsDown_)
            return;
        press.stopped = true;
        press.defaultPrevented = true;
        closePanel();
    });
    swv_.load(URLBuilder::getMoreGamesButtonURL(gameId_));
}

Node& MoreGamesButton::face() {
    return buttonPic_ ? *buttonPic_ : swv_;
}

void MoreGamesButton::show() {
    if (connection_ && !panelIsDown_)
        face().setVisible(true);
}

void MoreGamesButton::hide() {
    // The snapshot is made once, and only if there is a page to picture. Until then the empty page
    // view itself is hidden, and a later call can still make the picture.
    if (!buttonPic_ && swv_.hasPage()) {
        swv_.setVisible(false);
        buttonPic_ = &addChild(swv_.snapshot());
        // The picture has no link to follow, so it opens the panel by its own touch handler.
        buttonPic_->on(TOUCH, [this](const Touch& touch) {
            if (touch.phase == TouchPhase::ended)
                openPanel();
        });
    }
    face().setVisible(false);
}

void MoreGamesButton::openPanel() {
    panelIsDown_ = true;
    face().setVisible(false);
    fadeBackdropTo(BACKDROP_ALPHA);
    panel_.slideDown();
}

void MoreGamesButton::closePanel() {
    // The flag has to be cleared first, because show() does nothing while it is set.
    panelIsDown_ = false;
    show();
    fadeBackdropTo(0);
    panel_.slideUp();
}

void MoreGamesButton::fadeBackdropTo(double alpha) {
    back_.stopTweens();
    back_.setVisible(true);
    // A fade that starts half way takes half the time: from 0.35 to 0 it lasts 150 ms. The
    // backdrop must be visible during the fade, and is hidden at the end only if it has become
    // clear.
    back_.tween(FADE_TIME * std::abs(alpha - back_.alpha()) / BACKDROP_ALPHA)
        .fadeTo(alpha)
        .then([this, alpha] { back_.setVisible(alpha > 0); });
}

} // namespace harvelle
