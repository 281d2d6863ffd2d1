#pragma once

#include "Image.h"

#include <vector>

namespace bake {

/// Where a letter has ink, row by row: from its leftmost to its rightmost pixel that is at least half
/// covered. Enough to tell how close two letters come when set side by side.
class InkRows {
public:
    InkRows() = default;

    /// `origin` is the point of the image that stands for the pen.
    InkRows(const Image& image, int originX, int originY);

    /// The shortest distance in pixels between this ink and that of `next`, set `step` pixels further
    /// right, or `enough` when they keep at least that far apart. Zero where they touch or overlap.
    double distanceTo(const InkRows& next, int step, double enough) const;

private:
    struct Span {
        int left = 0;
        int right = 0; ///< one past the last inked pixel
    };

    bool inked(int row) const { return row >= top_ && row < top_ + static_cast<int>(spans_.size()); }
    const Span& at(int row) const { return spans_[row - top_]; }

    int top_ = 0; ///< the row of the first span, from the pen
    std::vector<Span> spans_;
};

} // namespace bake
