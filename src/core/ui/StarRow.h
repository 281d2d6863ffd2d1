#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A level's three big stars: grey slots, on which the red, the green and the gold one come to lie.
class StarRow : public BrisklaneSprite {
public:
    static constexpr std::string_view SLOT = "level_star_silver";
    static constexpr std::array<std::string_view, Level::MAX_STARS> STARS{
        "level_star_red_big", "level_star_green_big", "level_star_gold_big"};

    StarRow();

    void showEarned(int stars);
    /// Stars beyond those `earnedBefore` fly in from below, and sparkle from then on.
    void showResult(int stars, int earnedBefore);

private:
    Image& addStar(int index);
    void flyIn(Image& star);
};

} // namespace harvelle
