/*
 * Packs rectangles onto pages by tracking the free room that each placement leaves. pack sorts the
 * sizes and asks nextPage for one page at a time until nothing waits; nextPage tries several page
 * widths, and fill lays out each try in a fresh FreeSpace. Indices into the sizes travel through
 * these steps, so the result follows the caller's numbering although the sizes are placed in
 * another order.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace bake {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap and may
    // be placed side by side.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// The unused room of a page, as all its largest rectangles, which may overlap.
class FreeSpace {
public:
    explicit FreeSpace(Size page) : gaps_{{0, 0, page.width, page.height}} {}

    /// Takes the topmost, then leftmost place that fits.
    std::optional<Rect> take(Size size) {
        std::optional<Rect> best;
        for (const Rect& gap : gaps_)
            if (gap.width >= size.width && gap.height >= size.height &&
                (!best || std::tie(gap.y, gap.x) < std::tie(best->y, best->x)))
                best = Rect{gap.x, gap.y, size.width, size.height};
        if (best)
            cutOut(*best);
        return best;
    }

private:
    // Splits each gap that the used place overlaps into the strips left of, above, right of and
    // below it, each as long as the gap allows. Using 4x3 at the corner of a 10x10 gap leaves 6x10
    // on the right and 10x7 below, which share a corner; the other two strips have no width or no
    // height and are dropped.
    void cutOut(const Rect& used) {
        std::vector<Rect> rests;
        for (const Rect& gap : gaps_)
            if (overlap(gap, used))
                rests.insert(rests.end(), {{gap.x, gap.y, used.x - gap.x, gap.height},
                                           {gap.x, gap.y, gap.width, used.y - gap.y},
                                           {used.right(), gap.y, gap.right() - used.right(), gap.height},
                                           {gap.x, used.bottom(), gap.width, gap.bottom() - used.bottom()}});
        // The old gaps must go first: each strip lies within the gap it came from and would
        // otherwise count as covered.
        std::erase_if(gaps_, [&](const Rect& gap) { return overlap(gap, used); });
        for (const Rect& rest : rests) {
            const auto covers = [&](const Rect& gap) { return contains(gap, rest); };
            if (rest.width <= 0 || rest.height <= 0 || std::ranges::any_of(gaps_, covers))
                continue;
            // No gap is kept inside another, which keeps the list short without losing a place.
            std::erase_if(gaps_, [&](const Rect& gap) { return contains(rest, gap); });
            gaps_.push_back(rest);
        }
    }

    std::vector<Rect> gaps_;
};

Page fill(Size limit, const std::vector<Size>& sizes, const std::vector<std::size_t>& waiting) {
    Page page;
    FreeSpace space(limit);
    // A size that does not fit is passed over, since a smaller one after it may still find room.
    // The page is only as large as what was placed, not as the limit.
    for (const std::size_t index : waiting) {
        if (const auto place = space.take(sizes[index])) {
            page.places[index] = *place;
            page.size = {std::max(page.size.width, place->right()),
                         std::max(page.size.height, place->bottom())};
        }
    }
    return page;
}

/// The smallest page that holds all that is waiting, or else a page of the largest size, filled.
Page nextPage(const std::vector<Size>& sizes, const std::vector<std::size_t>& waiting) {
    constexpr int WIDTH_STEP = 32;
    const auto area = [](const Page& page) { return page.size.width * page.size.height; };
    for (const int side : {MAX_PAGE_SIDE / 2, MAX_PAGE_SIDE}) {
        std::optional<Page> best;
        for (int width = side; width > 0; width -= WIDTH_STEP) {
            Page page = fill({width, side}, sizes, waiting);
            // The first width that leaves something out ends the search at this height. If that is
            // already the full width, `best` stays empty and the larger side is tried.
            if (page.places.size() < waiting.size())
                break;
            if (!best || area(page) < area(*best))
                best = std::move(page);
        }
        if (best)
            return *best;
    }
    return fill({MAX_PAGE_SIDE, MAX_PAGE_SIDE}, sizes, waiting);
}

} // namespace

std::vector<Page> pack(const std::vector<Size>& sizes) {
    std::vector<std::size_t> waiting(sizes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Tallest first, and the wider first among equal heights; equal sizes keep their order, so the
    // same input gives the same pages.
    std::ranges::stable_sort(waiting, std::greater{},
                             [&](std::size_t i) { return std::pair(sizes[i].height, sizes[i].width); });

    std::vector<Page> pages;
    while (!waiting.empty()) {
        pages.push_back(nextPage(sizes, waiting));
        // If even an empty page of the largest size took nothing, no later one would, and the loop
        // would not end without this throw.
        if (std::erase_if(waiting, [&](std::size_t i) { return pages.back().places.contains(i); }) == 0)
            throw std::runtime_error("a picture is larger than a page");
    }
    return pages;
}

} // namespace bake
