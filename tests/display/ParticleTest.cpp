/*
 * Checks an emitter by counting the quads that a draw sends to the renderer, so a particle counts
 * only while it is alive and on the screen.
 */
#include "display/DisplayFixture.h"
#include "display/ParticleSystem.h"

namespace display {
namespace {

/// Sixty particles a second, which live for half a second and fly down from the emitter.
constexpr std::string_view RAIN = R"(<particleEmitterConfig>
    <maxParticles value="30"/><particleLifeSpan value="0.5"/><angle value="90"/><speed value="100"/>
    <startParticleSize value="2"/><finishParticleSize value="2"/><startColor alpha="1"/><finishColor alpha="1"/>
</particleEmitterConfig>)";

class Particles : public DisplayFixture {
protected:
    int drawn() {
        runtime.draw();
        return device.device().renderer.stats().quads;
    }

    ParticleSystem& rain = stage.add<ParticleSystem>(ParticleConfig::parse(RAIN), plainTexture(4, 4));
};

// The first start ends by itself after 0.25 s with 60 × 0.25 = 15 particles out, and after 20
// steps, a third of a second, none has reached its 0.5 s. The 15 steps after stop() outlast the
// older half of 30.
TEST_F(Particles, AreThereAsIfTheyHadBeenDrawnAllAlong) {
    rain.setEmitter({50, 10});
    rain.start(0.25s);
    step(20);
    EXPECT_NEAR(drawn(), 15, 1);
    EXPECT_FALSE(rain.isEmitting());

    rain.start();
    runtime.juggler().advance(100h);
    EXPECT_NEAR(drawn(), 30, 1);
    rain.stop();
    step(15);
    EXPECT_NEAR(drawn(), 15, 1);
    rain.clear();
    EXPECT_EQ(drawn(), 0);
}

TEST_F(Particles, FlyDownAtNinetyDegrees) {
    // From y = 75 at 100 a second, a particle passes the lower edge at 100 halfway through its
    // life.
    rain.setEmitter({50, 75});
    rain.start();
    step(60);
    EXPECT_NEAR(drawn(), 15, 2) << "the older half has left the screen";
}

} // namespace
} // namespace display
