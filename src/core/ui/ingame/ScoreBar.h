#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A bar that is uncovered from its left end as its value rises.
class ScoreBar : public BrisklaneSprite {
public:
    /// Starts out empty.
    ScoreBar(std::string_view texture, int maxValue);

    /// Values beyond the maximum keep it full.
    void setValue(int value);

    /// Where the bar ends at that value, half-way up, in the parent's space.
    Point pointOf(int value) const;

private:
    double widthAt(int value) const;

    Texture fill_;
    Image& image_;
    int maxValue_;
};

} // namespace harvelle
