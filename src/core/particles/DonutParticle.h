#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// The burst of a wheel that starts to turn. It disposes of itself.
class DonutParticle : public ParticleEffect {
public:
    DonutParticle() : ParticleEffect("donut", "donutPArticle") {
        particles().config().startSize = 5;
        particles().start(1s);
        setScale(0);
        tween(0.5s).scaleTo(1);
        disposeAfter(3s);
    }
};

} // namespace harvelle
