#include "platform/desktop/web/PageWork.h"

#include <memory>
#include <string_view>

namespace platform::desktop {
namespace {

/// Only what the game may fetch is asked for: a page goes without an inline picture or an address too long
/// to send, as it goes without one that cannot be fetched.
bool fetchable(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           address.size() <= PaintedPage::MAX_ADDRESS_BYTES;
}

} // namespace

PaintedPage layOutPage(const PageSource& source, const FetchResources& fetch) {
    HtmlPage::Resources resources;
    std::unique_ptr<HtmlPage> page;
    for (int round = 0;; ++round) {
        page.reset();
        page =
            std::make_unique<HtmlPage>(source.html, source.address, resources, source.width, source.height);
        std::vector<std::string> wanted;
        for (const std::string& address : page->missing()) {
            if (resources.size() + wanted.size() < MAX_RESOURCES && fetchable(address) &&
                !resources.contains(address))
                wanted.push_back(address);
        }
        if (round == RESOURCE_ROUNDS || wanted.empty())
            break;
        HtmlPage::Resources fetched = fetch(wanted);
        for (const std::string& address : wanted)
            resources[address] = std::move(fetched[address]);
    }
    return page->paintAll();
}

} // namespace platform::desktop
