/*
 * Reduces a letter's image to one span of ink a row, and measures the gap between two such
 * letters. Rows and columns count from the pen, not from the image's corner, so letters from
 * images of different sizes can be compared directly.
 */
#include "InkRows.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr std::uint32_t HALF_COVERED = 128;

} // namespace

InkRows::InkRows(const Image& image, int originX, int originY) {
    std::vector<Span> spans;
    int first = -1;
    for (int y = 0; y < image.height(); ++y) {
        Span span{image.width(), 0};
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y) >> 24 < HALF_COVERED)
                continue;
            span.left = std::min(span.left, x - originX);
            span.right = x - originX + 1;
        }
        if (span.right > span.left && first < 0)
            first = y;
        // Starts at the first inked row. Blank rows further down are kept as empty spans, because
        // a span's index gives its row; those at the end are dropped below. Without any ink the
        // list stays empty.
        if (first >= 0)
            spans.push_back(span.right > span.left ? span : Span{});
    }
    while (!spans.empty() && spans.back().right <= spans.back().left)
        spans.pop_back();
    top_ = first - originY;
    spans_ = std::move(spans);
}

double InkRows::distanceTo(const InkRows& next, int step, double enough) const {
    const int reach = static_cast<int>(std::ceil(enough));
    double nearest = enough;
    for (int row = top_; row < top_ + static_cast<int>(spans_.size()); ++row) {
        const Span& mine = at(row);
        if (mine.right <= mine.left)
            continue;
        // Rows further away than `reach` have at least `enough` clear rows between them, so they
        // cannot lower the result.
        for (int other = row - reach; other <= row + reach; ++other) {
            if (!next.inked(other))
                continue;
            const Span& theirs = next.at(other);
            if (theirs.right <= theirs.left)
                continue;
            // Counted in clear pixels between the two, across and down.
            const int across =
                std::max({0, theirs.left + step - mine.right, mine.left - (theirs.right + step)});
            // Neighbouring rows have no clear row between them, hence the 1. With 3 clear columns
            // and rows 5 apart, the distance is hypot(3, 4) = 5.
            const int down = std::max(0, std::abs(other - row) - 1);
            nearest = std::min(nearest, std::hypot(across, down));
            if (nearest == 0)
                return 0;
        }
    }
    return nearest;
}

} // namespace bake
