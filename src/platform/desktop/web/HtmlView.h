#pragma once

#include "platform/Http.h"
#include "platform/WebView.h"

namespace platform::desktop {

class HtmlPage;

/// The web view: fetches a page and then what it refers to, and swaps it in when all is there.
class HtmlView final : public WebView {
public:
    HtmlView(Http& http, int width, int height, Listener listener);
    ~HtmlView() override;

    void load(const std::string& address) override;
    bool hasPage() const override { return page_ != nullptr; }
    int pageHeight() const override;
    Bitmap snapshot(int scrollY) const override;
    void tap(int x, int y, int scrollY) override;

private:
    struct Load;

    void fetchPage(const std::string& address, int redirects);
    void onPage(HttpResponse response);
    void layOut();
    void fetchResource(const std::string& address);
    void fail(const std::string& reason);

    Http& http_;
    int width_;
    int height_;
    Listener listener_;
    std::unique_ptr<Load> load_;
    std::unique_ptr<HtmlPage> page_;
};

} // namespace platform::desktop
