#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

#include <numbers>

namespace harvelle {

/// The large picture of a wheel at work. It grows to `size`, makes its turns in `time`, runs out and disposes
/// of itself.
class SpinningWheel : public BrisklaneSprite {
public:
    static constexpr Seconds RUN_OUT_TIME = 1s;

    SpinningWheel(ItemType kind, double size, int turns, Seconds time) {
        constexpr double PIECE_SIZE = 1.0 / 3;
        constexpr double TURN = 2 * std::numbers::pi;
        addImage("donut_" + std::to_string(kind), {}, Anchor::center);
        setScale(PIECE_SIZE);
        tween(1s, Transition::easeInOut).scaleTo(size);
        tween(time, Transition::easeInOut).to(Prop::rotation, turns * TURN);
        tween(RUN_OUT_TIME, Transition::easeOutBounce)
            .after(time)
            .scaleTo(PIECE_SIZE)
            .to(Prop::rotation, TURN)
            .thenDispose();
    }
};

} // namespace harvelle
