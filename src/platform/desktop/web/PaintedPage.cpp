/*
 * Keeps a laid-out page as one tall bitmap plus link areas, and answers scrolling and tapping from
 * those alone. A page built from links can be turned into bytes by `message` and rebuilt elsewhere
 * by `read`, so the two must agree on the order and kind of each field. `read` takes the view's
 * size from its caller and refuses a message that does not fit it. `paint` and `linkAt` change
 * nothing; the scroll position is passed in by the caller.
 */
#include "platform/desktop/web/PaintedPage.h"

#include "platform/desktop/web/PageMessages.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform::desktop {

// The view's height wins over both limits, so a view can be filled even when it is huge. At width
// 1000 and view height 800 this gives min(3200, 8388) = 3200; at width 4096 and view height 3000
// the pixel limit gives only 2048, so the result is 3000. `width` must not be zero.
int PaintedPage::paintedHeight(int width, int viewHeight) {
    return std::max(std::min(MAX_PAINTED_VIEWS * viewHeight, MAX_PAINTED_PIXELS / width), viewHeight);
}

PaintedPage::PaintedPage(Bitmap painted, int height, int viewHeight, std::vector<LinkArea> links)
    : painted_(std::move(painted)), height_(height), viewHeight_(viewHeight) {
    // The keys view the strings in `links`, which stay where they are; views into `addresses_`
    // could dangle when that vector grows.
    std::map<std::string_view, std::uint32_t> places;
    for (const LinkArea& link : links) {
        // The size before the push is the place that a new address will get. Links to A, B and A
        // get the places 0, 1 and 0, and A is stored once.
        const auto [found, added] = places.emplace(link.address, addresses_.size());
        if (added)
            addresses_.push_back(link.address);
        areas_.push_back({link.x, link.y, link.width, link.height, found->second});
    }
}

PaintedPage::PaintedPage(Bitmap painted, int height, int viewHeight, std::vector<std::string> addresses,
                         std::vector<Area> areas)
    : painted_(std::move(painted)), height_(height), viewHeight_(viewHeight),
      addresses_(std::move(addresses)), areas_(std::move(areas)) {}

// The addresses go first, each once, and the areas name them by their place in that list.
std::string PaintedPage::message() const {
    MessageWriter out;
    out.number(height_).number(painted_.width).number(painted_.height);
    out.bytes({reinterpret_cast<const char*>(painted_.pixels.data()), painted_.pixels.size()});
    out.number(addresses_.size());
    for (const std::string& address : addresses_)
        out.text(address);
    out.number(areas_.size());
    for (const Area& area : areas_) {
        // A side may be negative. It travels as its unsigned bit pattern, -5 as 4294967291, and
        // `read` casts it back to -5.
        for (const int side : {area.x, area.y, area.width, area.height})
            out.number(static_cast<std::uint32_t>(side));
        out.number(area.place);
    }
    return out.framed(PageMessage::painted);
}

std::optional<PaintedPage> PaintedPage::read(std::string_view message, int width, int viewHeight) {
    MessageReader in(message);
    const std::uint32_t height = in.number();
    const std::uint32_t paintedWidth = in.number();
    const std::uint32_t paintedHeight = in.number();
    // These checks come before the pixels are read, because the sizes in the message decide how
    // many bytes are asked for. They also bound both heights, so that the later casts to int keep
    // their values.
    if (paintedWidth != static_cast<std::uint32_t>(width) ||
        paintedHeight < static_cast<std::uint32_t>(viewHeight) ||
        paintedHeight > static_cast<std::uint32_t>(PaintedPage::paintedHeight(width, viewHeight)) ||
        height > paintedHeight)
        return std::nullopt;
    const std::string_view pixels = in.bytes(std::size_t{4} * width * paintedHeight);
    Bitmap painted{width, static_cast<int>(paintedHeight), {pixels.begin(), pixels.end()}};

    const std::uint32_t addressCount = in.number();
    if (addressCount > MAX_LINK_AREAS)
        return std::nullopt;
    std::vector<std::string> addresses;
    std::size_t addressBytes = 0;
    for (std::uint32_t i = 0; i < addressCount; ++i) {
        addresses.emplace_back(in.text(MAX_ADDRESS_BYTES));
        // The sum is checked after each address, so a long list is given up as soon as it passes
        // the limit, not once it has been stored whole.
        addressBytes += addresses.back().size();
        if (addressBytes > MAX_LINK_ADDRESS_BYTES)
            return std::nullopt;
    }
    const std::uint32_t areaCount = in.number();
    if (areaCount > MAX_LINK_AREAS)
        return std::nullopt;
    std::vector<Area> areas;
    for (std::uint32_t i = 0; i < areaCount; ++i) {
        Area area;
        for (int* side : {&area.x, &area.y, &area.width, &area.height})
            *side = static_cast<std::int32_t>(in.number());
        area.place = in.number();
        // `linkAt` indexes `addresses_` with this place unchecked, so the bound has to hold here.
        // With no addresses, a single area is enough to refuse the message.
        if (area.place >= addresses.size())
            return std::nullopt;
        areas.push_back(area);
    }
    if (!in.whole())
        return std::nullopt;
    return PaintedPage(std::move(painted), static_cast<int>(height), viewHeight, std::move(addresses),
                       std::move(areas));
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
    // Searched from the back, so that the link drawn last wins where areas overlap. The far edges
    // are exclusive: an area at x 10 with width 5 covers 10 to 14, and one without width is never
    // hit.
    const auto found = std::find_if(areas_.rbegin(), areas_.rend(), [&](const Area& area) {
        return x >= area.x && x < long{area.x} + area.width && pageY >= area.y &&
               pageY < long{area.y} + area.height;
    });
    return found == areas_.rend() ? "" : addresses_[found->place];
}

} // namespace platform::desktop
