#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// A puff, line or cloud of dust, for use again and again.
class LineParticle : public ParticleEffect {
public:
    LineParticle() : ParticleEffect("lineDust", "dust") {
        display::ParticleConfig& config = particles().config();
        config.startSize = 50;
        config.endSize = 100;
        config.lifespan = 0.3;
        config.lifespanVariance = 0.1;
    }

    /// For a second after each use.
    bool isEmmiting() const { return busy_.active(); }

    void doDust(Point at, Point spread) {
        particles().setEmitter(at);
        particles().config().sourcePositionVariance = spread;
        particles().start(0.05s);
        busy_ = delay(1s, [] {});
    }

private:
    Task busy_;
};

} // namespace harvelle
