#pragma once

#include "Assets.h"
#include "Constants.h"
#include "core/util/CustomTransitions.h"

namespace harvelle {

/// The whirlwind that sweeps along the bottom of the stage and back. It disposes of itself.
class Tornado : public MovieClip {
public:
    static constexpr Seconds SWEEP_TIME = 2s;

    Tornado(double fromX, double toX) : MovieClip(Assets::getAtlasTextures("tornado_biggest_")) {
        alignPivot(Anchor::bottom);
        setPosition({fromX, Constants::STAGE_HEIGHT});
        setScale(2);
        setAlpha(0);
        setTouchable(false);
        loop();
        tween(SWEEP_TIME, CustomTransitions::easeBackToStart).to(Prop::x, toX).fadeTo(1).thenDispose();
    }
};

} // namespace harvelle
