#pragma once

#include "platform/desktop/web/HtmlPage.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::desktop {

/// A page as it was fetched, and the view that it is for.
struct PageSource {
    std::string address;
    std::string html;
    int width = 1;
    int height = 1;
};

/// What a page refers to, as far as it could be fetched: a failure is an empty resource.
using FetchResources = std::function<HtmlPage::Resources(const std::vector<std::string>& addresses)>;

/// The most pictures and style sheets that one page may use, and the most bytes that they may take in all.
constexpr std::size_t MAX_RESOURCES = 32;
constexpr std::size_t MAX_RESOURCE_BYTES = std::size_t{24} << 20;

/// One round of fetching for what the page refers to, and one for what its style sheets refer to.
constexpr int RESOURCE_ROUNDS = 2;

/// Lays the page out and paints it, with what `fetch` gives. Throws std::runtime_error, or std::bad_alloc,
/// for a page that cannot be shown. This is the work that the game leaves to a page process.
PaintedPage layOutPage(const PageSource& source, const FetchResources& fetch);

} // namespace platform::desktop
