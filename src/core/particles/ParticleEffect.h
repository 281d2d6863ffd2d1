#pragma once

#include "core/Display.h"
#include "display/ParticleSystem.h"

namespace harvelle {

/// The base of the effects that are built around one particle system.
class ParticleEffect : public Sprite {
protected:
    ParticleEffect(std::string_view description, std::string_view texture);

    ParticleSystem& particles() const { return particles_; }

    /// Emits for `time`, from a single particle at first to the description's full number after `rampTime`.
    void thicken(Seconds time, Seconds rampTime);
    void disposeAfter(Seconds time);

private:
    ParticleSystem& particles_;
};

} // namespace harvelle
