#pragma once

#include "display/Node.h"
#include "display/Texture.h"
#include "platform/Random.h"

#include <array>

namespace display {

/// An emitter's description, as a .pex file holds it. Lengths are in stage units, times in seconds.
struct ParticleConfig {
    /// Throws std::runtime_error with the reason when the text is not a description.
    static ParticleConfig parse(std::string_view xml);

    /// A value that differs from one particle to the next by up to `variance` either way.
    struct Varied {
        double value = 0;
        double variance = 0;
    };

    /// Red, green, blue and alpha, each from 0 to 1.
    using VariedColor = std::array<Varied, 4>;

    int maxParticles = 0;
    Point sourcePositionVariance;
    double lifespan = 0;
    double lifespanVariance = 0;
    double startSize = 0;
    double startSizeVariance = 0;
    double endSize = 0;
    double endSizeVariance = 0;
    Varied angle; ///< radians, like all angles here
    Varied startRotation;
    Varied endRotation;
    VariedColor startColor;
    VariedColor endColor;
    bool additive = false;

    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    /// Particles circle the emitter instead of flying from it.
    bool radial = false;
    Varied startRadius;
    Varied endRadius;
    Varied turnPerSecond;
};

/// Emits and draws particles. It has no extent, takes no touches, and costs nothing while it is not drawn.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleConfig config, Texture texture);
    ~ParticleSystem() override;

    /// Changes hold for the particles emitted from then on.
    ParticleConfig& config() { return config_; }

    /// Where new particles appear, in the node's own space. Those already under way do not follow.
    void setEmitter(Point position) { emitter_ = position; }

    /// Emits without end.
    void start();
    void start(Seconds duration);

    /// Stops emitting; the particles under way live on.
    void stop();

    /// Stops emitting and drops every particle.
    void clear();
    bool isEmitting() const;

    Rect localBounds() const override { return {}; }

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    struct Particle;

    void catchUp();
    void simulate(Seconds until);
    Particle makeParticle();
    double pick(ParticleConfig::Varied varied);

    ParticleConfig config_;
    Texture texture_;
    platform::Random random_; ///< its own, so that drawing or not leaves the device's numbers alone
    Point emitter_;
    Seconds emitsFrom_{};
    Seconds emitsUntil_{};
    Seconds simulatedUntil_{};
    double owed_ = 0; ///< the fraction of a particle that is yet to be emitted
    std::vector<Particle> particles_;
};

} // namespace display
