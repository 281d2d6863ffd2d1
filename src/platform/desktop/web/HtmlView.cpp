/*
 * Keeps one painted page on show while at most one load is under way. An outcome ends in an error
 * for the listener, a redirect that goes through fetchPage again, or a new page. Height, painting
 * and taps are answered from page_ alone, so the old page stays visible and tappable until a new
 * one replaces it.
 */
#include "platform/desktop/web/HtmlView.h"

#include "platform/desktop/web/PaintedPage.h"

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr int MAX_REDIRECTS = 5;

} // namespace

HtmlView::HtmlView(PageLoader& pages, int width, int height, Listener listener)
    : pages_(pages), width_(std::max(width, 1)), height_(std::max(height, 1)),
      listener_(std::move(listener)) {}

HtmlView::~HtmlView() = default;

void HtmlView::load(const std::string& address) {
    fetchPage(address, 0);
}

void HtmlView::fetchPage(const std::string& address, int redirects) {
    redirects_ = redirects;
    // Assigning the new ticket drops the one before, which gives up a load still under way, so its
    // outcome never reaches onPage.
    loading_ =
        pages_.load({address, width_, height_}, [this](PageOutcome outcome) { onPage(std::move(outcome)); });
}

void HtmlView::onPage(PageOutcome outcome) {
    loading_.reset();
    if (!outcome.error.empty())
        return listener_.error(outcome.error);
    if (!outcome.redirect.empty()) {
        // Five redirects in a row are followed and the sixth is an error; load starts again from
        // 0.
        const int redirects = redirects_ + 1;
        if (redirects > MAX_REDIRECTS)
            return listener_.error("Too many redirects");
        if (listener_.locationChanging(outcome.redirect) == Navigation::follow)
            fetchPage(outcome.redirect, redirects);
        return;
    }
    page_ = std::move(outcome.page);
    listener_.complete();
}

int HtmlView::pageHeight() const {
    return page_ ? page_->height() : 0;
}

Bitmap HtmlView::snapshot(int scrollY) const {
    if (page_)
        return page_->paint(scrollY);
    return Bitmap::transparent(width_, height_);
}

void HtmlView::tap(int x, int y, int scrollY) {
    const std::string location = page_ ? page_->linkAt(x, y, scrollY) : "";
    if (!location.empty() && listener_.locationChanging(location) == Navigation::follow)
        load(location);
}

} // namespace platform::desktop
