/*
 * Wraps one particle system as a sprite that ignores touches, with helpers for a gradual start and
 * a timed end.
 */
#include "core/particles/ParticleEffect.h"

#include "Assets.h"

#include <utility>

namespace harvelle {

ParticleEffect::ParticleEffect(std::string_view description, std::string_view texture)
    : particles_(addChild(Assets::getParticles(description, texture))) {
    setTouchable(false);
}

void ParticleEffect::thicken(Seconds time, Seconds rampTime) {
    // Saves the full number before lowering it to 1; if that is 50, half the ramp allows 25
    // particles.
    const int most = std::exchange(particles_.config().maxParticles, 1);
    particles_.start(time);
    animate(rampTime, Transition::linear, [this, most](double share) {
        particles_.config().maxParticles = static_cast<int>(most * share);
    });
}

void ParticleEffect::disposeAfter(Seconds time) {
    timeout(time, [this] { dispose(); });
}

} // namespace harvelle
