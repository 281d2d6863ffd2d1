#pragma once

#include "core/objects/BrisklaneSprite.h"

#include <vector>

namespace harvelle {

/// The disc of the prize wheel with its eight prizes, centred on its origin.
class PrizeWheel : public BrisklaneSprite {
public:
    /// A prize takes this long to reach the hub, stays there as long, and takes as long to return.
    static constexpr Seconds SHOW_STEP = 1s;

    PrizeWheel();

    /// Lifts a segment's prize to the hub, upright and in a turning light, and puts it back.
    void showPrize(int segment);

private:
    std::vector<Image*> prizes_;
};

} // namespace harvelle
