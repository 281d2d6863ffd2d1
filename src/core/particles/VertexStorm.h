#pragma once

#include "core/particles/ParticleEffect.h"

namespace harvelle {

/// The whirl that thickens around a spinning horseshoe. It disposes of itself.
class VertexStorm : public ParticleEffect {
public:
    explicit VertexStorm(Seconds time) : ParticleEffect("vertexStorm", "donutPArticle") {
        thicken(time, 0.8 * time);
        disposeAfter(time + 2s);
    }
};

} // namespace harvelle
