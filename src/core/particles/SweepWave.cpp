/*
 * Lays out one streak or three along x, then flashes them up while they stretch, and disposes of
 * itself after 0.7 s.
 */
#include "core/particles/SweepWave.h"

#include "core/objects/Tile.h"
#include "core/util/CustomTransitions.h"

#include <numbers>

namespace harvelle {

SweepWave::SweepWave(ItemType kind, bool isHorizontal, Width width) {
    const std::string picture = "sparklingWave" + std::to_string(kind);
    if (width == NARROW) {
        addImage(picture, {}, Anchor::center);
    } else {
        for (const int side : {-1, 0, 1}) {
            Image& streak = addImage(picture, {0, side * Tile::getSize()}, Anchor::center);
            streak.setScaleX(side == 0 ? 2 : 1);
            streak.setScaleY(1.2);
        }
    }

    // The quarter turn lays the local x axis along the column, so the same scaleX tween serves
    // both directions.
    setRotation(isHorizontal ? 0 : -std::numbers::pi / 2);
    setAlpha(0);
    tween(0.7s, CustomTransitions::easeBackToStartSmooth).fadeTo(0.7);
    tween(0.7s).to(Prop::scaleX, 20).thenDispose();
}

} // namespace harvelle
