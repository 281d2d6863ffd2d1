#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

/// Where a link is on the page, in the page's pixels.
struct LinkArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string address;
};

/// A page as the game shows it: painted a few views down, with the areas of its links. It holds nothing of
/// the engine that laid it out.
class PaintedPage {
public:
    /// How far down a page is painted: a few views, and no more pixels than a large picture.
    static constexpr int MAX_PAINTED_VIEWS = 4;
    static constexpr int MAX_PAINTED_PIXELS = 8 << 20;

    static constexpr std::size_t MAX_LINK_AREAS = 20'000;
    static constexpr std::size_t MAX_ADDRESS_BYTES = 8 << 10;
    /// The most bytes of link addresses, each address counted once, that a page keeps: its later links go.
    static constexpr std::size_t MAX_LINK_ADDRESS_BYTES = 1 << 20;

    /// The most that is painted of a page in a view of this size.
    static int paintedHeight(int width, int viewHeight);

    /// `links` overlap as they are drawn: the later the nearer.
    PaintedPage(Bitmap painted, int height, int viewHeight, std::vector<LinkArea> links);

    /// The page that a page process sent for a view of this size; nothing if it is not one that such a view
    /// could show.
    static std::optional<PaintedPage> read(std::string_view message, int width, int viewHeight);
    std::string message() const;

    /// As far down as there is something to show.
    int height() const { return height_; }

    /// What the view shows when it is scrolled down by `scrollY`. Below what was painted, its last line goes
    /// on.
    Bitmap paint(int scrollY) const;

    /// The address of the link at a point of the view; empty if there is none.
    std::string linkAt(int x, int y, int scrollY) const;

private:
    /// A link area that names its address by its place in the page's list of addresses.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::uint32_t place = 0;
    };

    PaintedPage(Bitmap painted, int height, int viewHeight, std::vector<std::string> addresses,
                std::vector<Area> areas);

    Bitmap painted_;
    int height_;
    int viewHeight_;
    /// Each once.
    std::vector<std::string> addresses_;
    std::vector<Area> areas_;
};

} // namespace platform::desktop
