#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// The giant horseshoe that two horseshoes make. It swells for `time`, bursts, and disposes of itself.
class BigBomb : public ParticleEffect {
public:
    /// Sent as it bursts.
    static constexpr EventType<> EXLODING{"BombExplode"};

    explicit BigBomb(Seconds time);

private:
    void burst();

    Image& bomb_;
    Image& glow_;
};

} // namespace harvelle
