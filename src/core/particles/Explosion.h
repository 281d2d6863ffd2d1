#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// A burst that emits for `time` and then disposes of itself.
class Explosion : public ParticleEffect {
public:
    /// How long it stays after it has stopped emitting.
    static constexpr Seconds AFTERGLOW = 2s;

    explicit Explosion(Seconds time) : ParticleEffect("sparklingExplosion", "donutPArticle") {
        particles().start(time);
        disposeAfter(time + AFTERGLOW);
    }
};

} // namespace harvelle
