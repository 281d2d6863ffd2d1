#pragma once

#include "core/objects/BrisklaneSprite.h"
#include "core/util/CustomTransitions.h"

namespace harvelle {

/// A ring that flashes up while it grows to `size`. It disposes of itself.
class ShockWave : public BrisklaneSprite {
public:
    explicit ShockWave(double size, double startSize = 1, Seconds wait = 0s) {
        addImage("schockWave", {}, Anchor::center);
        setTouchable(false);
        setScale(startSize);
        setAlpha(0);
        tween(0.7s, Transition::easeOut).after(wait).scaleTo(size);
        tween(0.7s, CustomTransitions::easeBackToStart).after(wait).fadeTo(1).thenDispose();
    }
};

} // namespace harvelle
