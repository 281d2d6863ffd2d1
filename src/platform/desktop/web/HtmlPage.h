#pragma once

#include "platform/desktop/web/PaintedPage.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform::desktop {

/// A web page laid out by litehtml for a view of one size. It loads nothing itself.
class HtmlPage {
public:
    /// The pictures and style sheets fetched so far, by address.
    using Resources = std::map<std::string, std::string>;

    /// Throws std::runtime_error for a page that no view could show.
    HtmlPage(const std::string& html, const std::string& address, const Resources& resources, int width,
             int height);
    ~HtmlPage();

    /// What the page refers to and was not among the resources.
    const std::set<std::string>& missing() const;

    /// Paints the page, a few views down at most.
    PaintedPage paintAll();

private:
    class Document;

    std::unique_ptr<Document> document_;
};

} // namespace platform::desktop
