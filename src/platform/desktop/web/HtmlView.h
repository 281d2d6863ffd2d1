#pragma once

#include "platform/WebView.h"
#include "platform/desktop/web/PageLoader.h"

namespace platform::desktop {

/// The web view: has a page loaded, laid out and painted away from the game's thread, and swaps it in when it
/// is there.
class HtmlView final : public WebView {
public:
    HtmlView(PageLoader& pages, int width, int height, Listener listener);
    ~HtmlView() override;

    void load(const std::string& address) override;
    bool hasPage() const override { return page_ != nullptr; }
    int pageHeight() const override;
    Bitmap snapshot(int scrollY) const override;
    void tap(int x, int y, int scrollY) override;

private:
    void fetchPage(const std::string& address, int redirects);
    void onPage(PageOutcome outcome);

    PageLoader& pages_;
    int width_;
    int height_;
    Listener listener_;
    int redirects_ = 0;
    std::unique_ptr<Transfer> loading_;
    std::shared_ptr<const PaintedPage> page_;
};

} // namespace platform::desktop
