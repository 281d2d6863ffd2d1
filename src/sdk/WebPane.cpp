/*
 * Draws a web view as a still image and replaces that image when the page completes or is
 * scrolled. The view reports through the listener, which turns its calls into events on this node.
 * Touches become either a scroll or a tap, and `picture_` doubles as the sign that there is a
 * page.
 */
#include "sdk/WebPane.h"

#include "core/util/Log.h"
#include "core/util/Util.h"
#include "display/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "WebPane";

/// How far a finger may slip, in pixels, and still tap.
constexpr double TAP_SLOP = 12;

} // namespace

// The other constructor runs first with no view, so it does not repaint; the view is then made
// with a listener that refers to this pane. The image therefore first appears when a load
// completes.
WebPane::WebPane(Rect viewport) : WebPane(viewport, nullptr) {
    view_ = Util::device().network.createWebView(static_cast<int>(size_.width),
                                                 static_cast<int>(size_.height), listener());
}

WebPane::WebPane(Rect viewport, std::shared_ptr<platform::WebView> view)
    : size_(viewport.size()), view_(std::move(view)) {
    // On whole pixels, or the page's text would blur.
    setPosition({std::trunc(viewport.x), std::trunc(viewport.y)});
    on(TOUCH, [this](const Touch& touch) { onTouch(touch); });
    if (view_)
        repaint();
}

platform::WebView::Listener WebPane::listener() {
    using Navigation = platform::WebView::Navigation;
    return {.locationChanging =
                [this](const std::string& location) {
                    // The answer is read as soon as `dispatch` returns, so a handler has to cancel
                    // during the event. The pointer leads to this local and must not be kept.
                    bool cancelled = false;
                    dispatch(LOCATION_CHANGING, {location, &cancelled});
                    return cancelled ? Navigation::cancel : Navigation::follow;
                },
            .complete =
                [this] {
                    // A new page starts at its top. The repaint comes before the event, so
                    // handlers of COMPLETE already find `hasPage()` true.
                    scrollY_ = 0;
                    repaint();
                    dispatch(COMPLETE);
                },
            .error =
                [this](const std::string& reason) {
                    Log::d(TAG, "The page failed to load: {}", reason);
                    dispatch(ERROR);
                }};
}

void WebPane::load(const std::string& address) {
    if (view_)
        view_->load(address);
    else
        dispatch(ERROR);
}

void WebPane::openLinksOutside(Callback onRedirect) {
    on(LOCATION_CHANGING, [this, onRedirect = std::move(onRedirect)](const LocationChange& change) {
        if (hasPage()) {
            change.cancel();
            return Util::device().system.openAddress(change.location);
        }
        Log::d(TAG, "Redirected to {}", change.location);
        if (onRedirect)
            onRedirect();
    });
}

std::shared_ptr<Sprite> WebPane::snapshot() const {
    // The copy has its own node and image, so it does not follow later repaints of this pane.
    // Without a page it is an empty sprite.
    auto still = std::make_shared<Sprite>();
    still->setPosition(position());
    if (picture_)
        still->add<Image>(picture_->texture());
    return still;
}

void WebPane::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        touchStart_ = touch.position;
        dragging_ = false;
        return;
    }
    const Point slip = touch.position - touchStart_;
    // Once a touch counts as a drag it stays one, so a finger that returns to its start does not
    // tap. A slip of 8 by 8 is about 11.3 pixels and still a tap; 9 by 9 is about 12.7 and a drag.
    dragging_ = dragging_ || std::hypot(slip.x, slip.y) > TAP_SLOP;
    if (touch.phase == TouchPhase::moved && dragging_) {
        // Moving the finger up gives a positive distance, which scrolls down the page.
        scrollBy(touch.previous.y - touch.position.y);
    } else if (touch.phase == TouchPhase::ended && !dragging_) {
        const Point point = globalToLocal(touch.position);
        view_->tap(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(scrollY_));
    }
}

void WebPane::scrollBy(double distance) {
    // A pane may reach past the screen's edge, and the end of its page must still come into sight.
    const double screenHeight = display::Runtime::getInstance().nativeStage().size().height;
    // For a pane 900 high whose top is at 200 on a screen of 1000, only 800 is in sight, so a page
    // of 2000 scrolls to 1200. A page shorter than that stays at 0.
    const double inSight = std::min(size_.height, screenHeight - localToGlobal({}).y);
    // The new position is stored at once, but a repaint is scheduled only if it changed and none
    // is pending. `repaint` reads `scrollY_` when it runs, so one repaint covers the moves made
    // before it.
    const double scrollY = std::clamp(scrollY_ + distance, 0.0, std::max(0.0, view_->pageHeight() - inSight));
    // A finger may move several times in one frame.
    if (std::exchange(scrollY_, scrollY) != scrollY && !repainting_.active())
        repainting_ = timeout(0s, [this] { repaint(); });
}

void WebPane::repaint() {
    Texture texture = Texture::fromBitmap(view_->snapshot(static_cast<int>(scrollY_)));
    if (picture_)
        picture_->setTexture(std::move(texture));
    else
        picture_ = &add<Image>(std::move(texture));
}

} // namespace harvelle
