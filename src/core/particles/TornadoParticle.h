#pragma once

#include "Assets.h"
#include "Constants.h"
#include "display/ParticleSystem.h"

namespace harvelle {

/// Vegetables of every kind, flung out by the tornado. It disposes of itself.
class TornadoParticle : public Sprite {
public:
    TornadoParticle() {
        for (int kind = ITEM_BROCCOLI; kind <= ITEM_WATER; ++kind)
            addChild(Assets::getParticles("tornadoCandies", "tornadoVerez" + std::to_string(kind)))
                .start(0.2s);
        delay(5s, [this] { dispose(); });
    }
};

} // namespace harvelle
