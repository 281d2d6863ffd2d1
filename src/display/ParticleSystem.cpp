/*
 * Simulates particles lazily, at the moment they are painted. `start` and `stop` only move the
 * window from `emitsFrom_` to `emitsUntil_` on the juggler's clock. `paintOn` calls `catchUp`,
 * which brings the state from `simulatedUntil_` to the present in steps of at most one `FRAME`,
 * and `simulate` ages, emits and removes particles in each. Random values are drawn at birth,
 * after which a particle moves by its own numbers alone.
 */
#include "display/ParticleSystem.h"

#include "display/Painter.h"
#include "display/Runtime.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// A value that changes evenly over a particle's life.
struct Ramp {
    double from = 0;
    double to = 0;

    double at(double share) const { return from + (to - from) * share; }
};

Seconds now() {
    return Runtime::getInstance().juggler().time();
}

Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

// 2 to the power of 53 matches the precision of a double, so the drawn fraction keeps its digits
// as a whole number.
std::uint64_t drawSeed() {
    return static_cast<std::uint64_t>(Runtime::getInstance().device().decoration.uniform() * 0x1p53);
}

} // namespace

// One particle in flight. A radial one gets its position from its age alone, while any other adds
// up velocity step by step, so its path depends on the length of the steps.
struct ParticleSystem::Particle {
    double age = 0;
    double lifespan = 0;
    Point origin;
    Point position;
    Ramp size;
    Ramp rotation;
    std::array<Ramp, 4> color;

    Point velocity;
    Point gravity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    bool radial = false;
    Ramp radius;
    double angle = 0;
    double turnPerSecond = 0;

    double share() const { return age / lifespan; }

    void advance(double seconds) {
        age += seconds;
        if (radial) {
            position = origin + direction(angle + turnPerSecond * age) * radius.at(share());
            return;
        }
        const Point away = position - origin;
        // The lower bound avoids a division by zero at the origin, where the direction becomes
        // zero. An offset of (3, 4) gives (0.6, 0.8) outward and (-0.8, 0.6) sideways.
        const Point outward = away * (1 / std::max(std::sqrt(away.x * away.x + away.y * away.y), 0.01));
        const Point sideways{-outward.y, outward.x};
        velocity =
            velocity + (gravity + outward * radialAcceleration + sideways * tangentialAcceleration) * seconds;
        position = position + velocity * seconds;
    }

    // Alpha is left out and goes into the look instead. Channels are clamped to 0 to 1 at birth,
    // so none spills into its neighbour; 0.5 is cut to 127.
    Color tint() const {
        const auto channel = [&](int index) { return static_cast<Color>(color[index].at(share()) * 255); };
        return channel(0) << 16 | channel(1) << 8 | channel(2);
    }

    /// Lays a picture of that size on the particle, by its centre.
    Matrix placement(Size picture) const {
        // The width alone sets the scale, so proportions are kept: size 32 on a picture of 64 by
        // 128 gives 0.5, thus 32 by 64. The picture's width must not be 0, which `paintOn` sees
        // to.
        const Point axis = direction(rotation.at(share())) * (size.at(share()) / picture.width);
        return Matrix{.tx = -picture.width / 2, .ty = -picture.height / 2}.then(
            {axis.x, axis.y, -axis.y, axis.x, position.x, position.y});
    }
};

ParticleSystem::ParticleSystem(ParticleConfig config, Texture texture)
    : config_(config), texture_(std::move(texture)), random_(drawSeed()), simulatedUntil_(now()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::start() {
    start(Seconds::max());
}

// During emission only the end moves, so time not yet simulated still counts. Starting for 2
// seconds at 10 and again at 11 emits from 10 to 13.
void ParticleSystem::start(Seconds duration) {
    if (!isEmitting())
        emitsFrom_ = now();
    emitsUntil_ = now() + duration;
}

void ParticleSystem::stop() {
    // An end already past stays where it is; moving it up to now would emit for the time in
    // between.
    emitsUntil_ = std::min(emitsUntil_, now());
}

void ParticleSystem::clear() {
    stop();
    particles_.clear();
    // Otherwise the next `catchUp` would emit again for the time before the clearing.
    simulatedUntil_ = now();
}

bool ParticleSystem::isEmitting() const {
    return now() < emitsUntil_ - TIME_TOLERANCE;
}

void ParticleSystem::catchUp() {
    // Whatever was emitted more than a life ago is gone, however long nothing was drawn.
    const Seconds time = now();
    const Seconds longestLife{config_.lifespan + std::abs(config_.lifespanVariance)};
    // With a life span of 2 and a variance of 0.5, a minute without drawing costs only the last
    // 2.5 seconds of simulation.
    if (time - simulatedUntil_ > longestLife + FRAME) {
        particles_.clear();
        simulatedUntil_ = time - longestLife;
    }
    while (simulatedUntil_ < time - TIME_TOLERANCE)
        simulate(std::min(simulatedUntil_ + FRAME, time));
}

void ParticleSystem::simulate(Seconds until) {
    const double seconds = (until - simulatedUntil_).count();
    // Runs before the births, as new particles get their own share of this step below.
    for (Particle& particle : particles_)
        particle.advance(seconds);

    // The part of this step that lies within the emission window; zero or negative when they do
    // not meet.
    const double emitting = (std::min(until, emitsUntil_) - std::max(simulatedUntil_, emitsFrom_)).count();
    // The rate that replaces a full set once per life span. With 100 particles living 2 seconds, a
    // step of 0.05 seconds owes 2.5: two are born and 0.5 is carried over.
    if (emitting > 0 && config_.lifespan > 0)
        owed_ += emitting * config_.maxParticles / config_.lifespan;
    // The debt is paid even when the set is full, so that no burst follows once there is room.
    for (; owed_ >= 1; --owed_) {
        if (std::ssize(particles_) < config_.maxParticles) {
            // Born at different moments of the step, they leave in a stream and not in rings.
            particles_.emplace_back(makeParticle()).advance(random_.uniform() * seconds);
        }
    }
    // Follows the births, so that a particle whose varied life span came out at zero or less is
    // gone before it is drawn and `share` stays below 1 in `paintOn`.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    simulatedUntil_ = until;
}

double ParticleSystem::pick(ParticleConfig::Varied varied) {
    return varied.value + varied.variance * random_.between(-1, 1);
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const ParticleConfig& config = config_;
    Particle particle;
    particle.lifespan = pick({config.lifespan, config.lifespanVariance});
    // The emitter's place at birth, and not the scattered position, is the centre for circling and
    // for both accelerations.
    particle.origin = emitter_;
    particle.position = {pick({emitter_.x, config.sourcePositionVariance.x}),
                         pick({emitter_.y, config.sourcePositionVariance.y})};
    particle.size = {std::max(pick({config.startSize, config.startSizeVariance}), 0.0),
                     std::max(pick({config.endSize, config.endSizeVariance}), 0.0)};
    particle.rotation = {pick(config.startRotation), pick(config.endRotation)};
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {std::clamp(pick(config.startColor[channel]), 0.0, 1.0),
                                   std::clamp(pick(config.endColor[channel]), 0.0, 1.0)};
    }
    particle.angle = pick(config.angle);

    particle.velocity = direction(particle.angle) * pick(config.speed);
    particle.gravity = config.gravity;
    particle.radialAcceleration = pick(config.radialAcceleration);
    particle.tangentialAcceleration = pick(config.tangentialAcceleration);

    particle.radial = config.radial;
    particle.radius = {pick(config.startRadius), pick(config.endRadius)};
    particle.turnPerSecond = pick(config.turnPerSecond);
    return particle;
}

void ParticleSystem::paintOn(Painter& painter, const Look& look) {
    catchUp();
    if (texture_.width() <= 0)
        return;
    Look own = look;
    // Takes precedence over the blend mode inherited from the node and its ancestors.
    if (config_.additive)
        own.blendMode = BlendMode::add;
    for (const Particle& particle : particles_) {
        own.matrix = particle.placement(texture_.size()).then(look.matrix);
        own.alpha = look.alpha * particle.color[3].at(particle.share());
        painter.draw(own, texture_, particle.tint());
    }
}

} // namespace display
