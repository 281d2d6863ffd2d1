#pragma once

#include "platform/Bitmap.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform::desktop {

/// A web page laid out by litehtml for a view of one size. It loads nothing itself. It is built and painted
/// on one thread, and may then be shown on another.
class HtmlPage {
public:
    /// The pictures and style sheets fetched so far, by address.
    using Resources = std::map<std::string, std::string>;

    /// Throws std::runtime_error for a page that would keep the engine busy for too long.
    HtmlPage(const std::string& html, const std::string& address, const Resources& resources, int width,
             int height);
    ~HtmlPage();

    /// What the page refers to and was not among the resources.
    const std::set<std::string>& missing() const;

    /// Paints the page, a few views down at most, and lets its pictures go. Before `height` and `paint`.
    void paintAll();

    /// As far down as the page was painted.
    int height() const;

    /// What the view shows when it is scrolled down by `scrollY`.
    Bitmap paint(int scrollY) const;

    /// The address of the link at a point of the view; empty if there is none.
    std::string linkAt(int x, int y, int scrollY) const;

private:
    class Document;

    std::unique_ptr<Document> document_;
    Bitmap painted_;
};

} // namespace platform::desktop
