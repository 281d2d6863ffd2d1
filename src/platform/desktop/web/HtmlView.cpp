#include "platform/desktop/web/HtmlView.h"

#include "platform/desktop/web/HtmlPage.h"

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr std::size_t MAX_RESOURCES = 32;

/// One for what the page refers to, and one for what its style sheets refer to.
constexpr int RESOURCE_ROUNDS = 2;

} // namespace

struct HtmlView::Load {
    std::string address;
    int redirects = 0;
    std::string html;
    HtmlPage::Resources resources;
    std::vector<std::unique_ptr<Transfer>> transfers;
    int awaited = 0;
    int rounds = 0;
};

HtmlView::HtmlView(Http& http, int width, int height, Listener listener)
    : http_(http), width_(std::max(width, 1)), height_(std::max(height, 1)), listener_(std::move(listener)) {}

HtmlView::~HtmlView() = default;

void HtmlView::load(const std::string& address) {
    fetchPage(address, 0);
}

void HtmlView::fetchPage(const std::string& address, int redirects) {
    load_ = std::make_unique<Load>(Load{address, redirects});
    load_->transfers.push_back(http_.send({.address = address, .followRedirects = false},
                                          [this](HttpResponse response) { onPage(std::move(response)); }));
}

void HtmlView::onPage(HttpResponse response) {
    if (!response.error.empty())
        return fail(response.error);
    if (!response.redirect.empty()) {
        const int redirects = load_->redirects + 1;
        if (redirects > MAX_REDIRECTS)
            return fail("Too many redirects");
        load_.reset();
        if (listener_.locationChanging(response.redirect) == Navigation::follow)
            fetchPage(response.redirect, redirects);
        return;
    }
    if (response.body.empty() || response.contentType.find("html") == std::string::npos)
        return fail("The answer is not a web page");
    load_->html = std::move(response.body);
    layOut();
}

void HtmlView::layOut() {
    std::unique_ptr<HtmlPage> page;
    try {
        page = std::make_unique<HtmlPage>(load_->html, load_->address, load_->resources, width_, height_);
    } catch (const std::exception& error) {
        return fail(error.what());
    }

    if (load_->rounds++ < RESOURCE_ROUNDS) {
        for (const std::string& address : page->missing())
            fetchResource(address);
    }
    if (load_->awaited > 0)
        return;
    load_.reset();
    page_ = std::move(page);
    listener_.complete();
}

void HtmlView::fetchResource(const std::string& address) {
    if (load_->resources.size() == MAX_RESOURCES)
        return;
    std::string& content = load_->resources[address];
    ++load_->awaited;
    // A picture or style sheet that fails stays empty, and the page goes without.
    load_->transfers.push_back(http_.send({address}, [this, &content](HttpResponse response) {
        content = std::move(response.body);
        if (--load_->awaited == 0)
            layOut();
    }));
}

void HtmlView::fail(const std::string& reason) {
    load_.reset();
    listener_.error(reason);
}

int HtmlView::pageHeight() const {
    return page_ ? page_->height() : 0;
}

Bitmap HtmlView::snapshot(int scrollY) const {
    if (page_)
        return page_->paint(scrollY);
    return {width_, height_, std::vector<std::uint8_t>(std::size_t{4} * width_ * height_)};
}

void HtmlView::tap(int x, int y, int scrollY) {
    const std::string location = page_ ? page_->linkAt(x, y, scrollY) : "";
    if (!location.empty() && listener_.locationChanging(location) == Navigation::follow)
        load(location);
}

} // namespace platform::desktop
