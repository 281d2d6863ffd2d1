#pragma once

#include "core/particles/ParticleEffect.h"
#include "core/util/SoundManager.h"

namespace harvelle {

/// The splash of a cell that is being cleaned.
class MudSpread : public ParticleEffect {
public:
    MudSpread() : ParticleEffect("mudSpread", "mudSpread") {}

    void trigger() {
        playSound("clean_dirty_tile_op2");
        particles().start(0.25s);
    }
};

} // namespace harvelle
