#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// The endless twinkle of a sparkling vegetable, around its origin.
class Sparkling : public ParticleEffect {
public:
    Sparkling() : ParticleEffect("particleSparkling", "sparklingStar") {
        display::ParticleConfig& config = particles().config();
        config.startSize = 20;
        config.endSize = 30;
        config.lifespan = 1.3;
        config.lifespanVariance = 0.5;
        config.sourcePositionVariance = {35, 35};
        config.maxParticles = 5;
        particles().start();
    }
};

} // namespace harvelle
