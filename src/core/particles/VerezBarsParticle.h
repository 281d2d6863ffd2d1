#pragma once

#include "core/particles/ParticleEffect.h"
#include "core/util/SoundManager.h"

namespace harvelle {

/// The splinters of a breaking fence.
class VerezBarsParticle : public ParticleEffect {
public:
    VerezBarsParticle() : ParticleEffect("verezBars", "verez_bars_particle") {}

    void trigger() {
        playSound("breaking_candybars_op1");
        particles().start(0.25s);
    }
};

} // namespace harvelle
