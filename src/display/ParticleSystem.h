#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace display {

/// An emitter's description, as a .pex file holds it. Lengths are in stage units, times in seconds.
struct ParticleConfig {
    /// Throws std::runtime_error with the reason when the text is not a description.
    static ParticleConfig parse(std::string_view xml);

    int maxParticles = 0;
    Point sourcePositionVariance;
    double lifespan = 0;
    double lifespanVariance = 0;
    double startSize = 0;
    double endSize = 0;
};

/// Emits and draws particles. It has no extent, takes no touches, and costs nothing while it is not drawn.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleConfig config, Texture texture);

    /// Changes hold for the particles emitted from then on.
    ParticleConfig& config();

    /// Where new particles appear, in the node's own space. Those already under way do not follow.
    void setEmitter(Point position);

    /// Emits without end.
    void start();
    void start(Seconds duration);

    /// Stops emitting; the particles under way live on.
    void stop();

    /// Stops emitting and drops every particle.
    void clear();
    bool isEmitting() const;

    Rect localBounds() const override;
};

} // namespace display
