#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A level's three big stars: grey slots, on which the red, the green and the gold one come to lie.
class StarRow : public BrisklaneSprite {
public:
    StarRow();

    void showEarned(int stars);
    /// Stars beyond those `earnedBefore` fly in from below, and sparkle from then on.
    void showResult(int stars, int earnedBefore);

private:
    Image& addStar(int index);
    void flyIn(Image& star);
};

} // namespace harvelle
