#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// A trail of stars between two points of its parent's space. It disposes of itself.
class VerezBombShootingStar : public ParticleEffect {
public:
    VerezBombShootingStar(Point from, Point to) : ParticleEffect("verezBombShootingStar", "sparklingStar") {
        particles().setEmitter(from);
        particles().start(1.5s);
        animate(1s, Transition::easeOut,
                [this, from, to](double share) { particles().setEmitter(from + (to - from) * share); });
        disposeAfter(5s);
    }
};

} // namespace harvelle
