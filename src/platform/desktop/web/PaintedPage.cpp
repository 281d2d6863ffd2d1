#include "platform/desktop/web/PaintedPage.h"

#include "platform/desktop/web/PageMessages.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform::desktop {

int PaintedPage::paintedHeight(int width, int viewHeight) {
    return std::max(std::min(MAX_PAINTED_VIEWS * viewHeight, MAX_PAINTED_PIXELS / width), viewHeight);
}

PaintedPage::PaintedPage(Bitmap painted, int height, int viewHeight, std::vector<LinkArea> links)
    : painted_(std::move(painted)), height_(height), viewHeight_(viewHeight), links_(std::move(links)) {}

// The addresses go first, each once, and the areas name them by their place in that list.
std::string PaintedPage::message() const {
    std::map<std::string_view, std::uint32_t> places;
    std::vector<std::string_view> addresses;
    for (const LinkArea& link : links_) {
        if (places.emplace(link.address, addresses.size()).second)
            addresses.push_back(link.address);
    }
    MessageWriter out;
    out.number(height_).number(painted_.width).number(painted_.height);
    out.bytes({reinterpret_cast<const char*>(painted_.pixels.data()), painted_.pixels.size()});
    out.number(addresses.size());
    for (const std::string_view address : addresses)
        out.text(address);
    out.number(links_.size());
    for (const LinkArea& link : links_) {
        for (const int side : {link.x, link.y, link.width, link.height})
            out.number(static_cast<std::uint32_t>(side));
        out.number(places.at(link.address));
    }
    return out.framed(PageMessage::painted);
}

std::optional<PaintedPage> PaintedPage::read(std::string_view message, int width, int viewHeight) {
    MessageReader in(message);
    const std::uint32_t height = in.number();
    const std::uint32_t paintedWidth = in.number();
    const std::uint32_t paintedHeight = in.number();
    if (paintedWidth != static_cast<std::uint32_t>(width) ||
        paintedHeight < static_cast<std::uint32_t>(viewHeight) ||
        paintedHeight > static_cast<std::uint32_t>(PaintedPage::paintedHeight(width, viewHeight)) ||
        height > paintedHeight)
        return std::nullopt;
    Bitmap painted{width, static_cast<int>(paintedHeight)};
    const std::string_view pixels = in.bytes(std::size_t{4} * width * paintedHeight);
    painted.pixels.assign(pixels.begin(), pixels.end());

    const std::uint32_t addressCount = in.number();
    if (addressCount > MAX_LINK_AREAS)
        return std::nullopt;
    std::vector<std::string_view> addresses;
    for (std::uint32_t i = 0; i < addressCount; ++i)
        addresses.push_back(in.text(MAX_ADDRESS_BYTES));
    const std::uint32_t linkCount = in.number();
    if (linkCount > MAX_LINK_AREAS)
        return std::nullopt;
    std::vector<LinkArea> links;
    for (std::uint32_t i = 0; i < linkCount; ++i) {
        LinkArea link;
        for (int* side : {&link.x, &link.y, &link.width, &link.height})
            *side = static_cast<std::int32_t>(in.number());
        const std::uint32_t place = in.number();
        if (place >= addresses.size())
            return std::nullopt;
        link.address = addresses[place];
        links.push_back(std::move(link));
    }
    if (!in.whole())
        return std::nullopt;
    return PaintedPage(std::move(painted), static_cast<int>(height), viewHeight, std::move(links));
}

Bitmap PaintedPage::paint(int scrollY) const {
    const int width = painted_.width;
    Bitmap view = Bitmap::transparent(width, viewHeight_);
    if (painted_.height == 0)
        return view;
    const std::size_t line = std::size_t{4} * width;
    for (int y = 0; y < viewHeight_; ++y) {
        const int from = std::clamp(scrollY + y, 0, painted_.height - 1);
        std::memcpy(&view.pixels[line * y], &painted_.pixels[line * from], line);
    }
    return view;
}

std::string PaintedPage::linkAt(int x, int y, int scrollY) const {
    const long pageY = long{y} + scrollY;
    const auto found = std::find_if(links_.rbegin(), links_.rend(), [&](const LinkArea& link) {
        return x >= link.x && x < long{link.x} + link.width && pageY >= link.y &&
               pageY < long{link.y} + link.height;
    });
    return found == links_.rend() ? "" : found->address;
}

} // namespace platform::desktop
