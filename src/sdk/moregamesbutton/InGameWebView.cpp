/*
 * Slides a framed sheet down from above the screen and back up, with a web page laid over it once
 * it has arrived. The address asked for at first staging comes back as an event and is loaded into
 * the page, whether or not the sheet is down. When the close button is hit, a picture of the page
 * is put on the sheet to travel up with it. Arrival at the top, or a new slide down, removes that
 * picture.
 */
#include "sdk/moregamesbutton/InGameWebView.h"

#include "Assets.h"
#include "sdk/SDKEvent.h"
#include "sdk/WebPane.h"
#include "sdk/moregamesbutton/CloseButton.h"
#include "sdk/util/Pictures.h"
#include "sdk/util/TB.h"
#include "sdk/util/URLBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace harvelle {
namespace {

constexpr Seconds SLIDE_TIME = 600ms;
constexpr Color TITLE_COLOR = 0x000000;

} // namespace

// The sheet must be made before the page, since buildSheet() fills it while working out the page's
// area. The order of the fields in the class ensures this.
InGameWebView::InGameWebView(Size screen)
    : sheetHeight_(screen.height), sheet_(add<Sprite>()), swv_(add<WebPane>(buildSheet(screen))) {
    sheet_.setY(-sheetHeight_);
    setVisible(false);
    goOFF();

    swv_.openLinksOutside();
    on(SDKEvent::ADDRESS_READY, [this](const std::string& address) { swv_.load(address); });
    on(SDKEvent::CLOSE_BUTTON_HIT, [this] { freezePage(); });
}

void InGameWebView::onFirstStaged() {
    URLBuilder::getInGameURL(*this);
}

/// Returns the room that is left for the page.
Rect InGameWebView::buildSheet(Size screen) {
    const auto logo = Assets::getImage("logo");
    // The logo is only ever made smaller: on a screen 800 high, one of 150 becomes 100 and one of
    // 60 stays.
    logo->scaleToHeight(std::min(logo->height(), screen.height / 8));

    // A fifth of the logo stands out above the frame. With a logo of 100 on a screen 800 high, the
    // frame starts at 20 and is 780 high.
    const Rect frame{0, 0.2 * logo->height(), screen.width, screen.height - 0.2 * logo->height()};
    // Sliced at half the frame's size and then doubled, the border fills the frame while its
    // corners come out at twice their texture size.
    auto& border = sheet_.addChild(
        NineSlicer::slice(Assets::getTexture("bl_bg_dialog_9"), frame.width / 2, frame.height / 2));
    border.setScale(2);
    border.setY(frame.y);
    sheet_.addChild(logo);

    const Rect page{13, frame.y + logo->height() + 5, frame.width - 30, frame.height - logo->height() - 35};
    auto& closeButton = sheet_.add<CloseButton>();
    closeButton.setScale(2 * logo->scaleY());
    closeButton.place({page.right(), frame.y + 24}, Anchor::topRight);

    const Rect title{0, closeButton.y() - 2, closeButton.x() + logo->width(), closeButton.height()};
    sheet_.addChild(TB::label(TB::MORE_GAMES, title, std::trunc(0.7 * title.height), TITLE_COLOR));
    return page;
}

void InGameWebView::slideDown() {
    goOFF();
    setVisible(true);
    slideTo(0, [this] { goON(); });
}

void InGameWebView::slideUp() {
    slideTo(-sheetHeight_, [this] {
        goOFF();
        setVisible(false);
    });
}

void InGameWebView::slideTo(double y, Callback onArrival) {
    sheet_.stopTweens();
    // The time shrinks with the way that is left, so the speed stays the same: a slide turned
    // round half way takes 300 ms.
    sheet_.tween(SLIDE_TIME * std::abs(y - sheet_.y()) / sheetHeight_)
        .to(Prop::y, y)
        .then(std::move(onArrival));
}

/// The page itself does not move with the sheet, but its picture can.
void InGameWebView::freezePage() {
    // A hidden page means that the sheet is still moving or that the picture is already in place,
    // so a second hit adds no second picture.
    if (!swv_.visible())
        return;
    upImg_ = &sheet_.addChild(swv_.snapshot());
    swv_.setVisible(false);
}

void InGameWebView::goON() {
    swv_.setVisible(true);
}

void InGameWebView::goOFF() {
    // The pointer is cleared as the picture is disposed of, so calling this again is harmless.
    if (upImg_)
        std::exchange(upImg_, nullptr)->dispose();
    swv_.setVisible(false);
}

} // namespace harvelle
