/*
 * Moves the emitters of five particle systems: one falls to the target, then four run out from it
 * in a cross. The emitters are made once, and shoot calls cancelAll before it plans a new fall.
 */
#include "core/particles/ShootingStar.h"

#include "Assets.h"
#include "Constants.h"
#include "display/ParticleSystem.h"

namespace harvelle {

ShootingStar::ShootingStar() : falling_(addEmitter()) {
    for (auto& emitter : cross_)
        emitter = &addEmitter();
}

void ShootingStar::shoot(Point target) {
    constexpr Seconds FALL_TIME = 0.7s;
    cancelAll();
    fly(falling_, {200 + Constants::STAGE_WIDTH / 2.0, -100}, target, FALL_TIME);
    falling_.start();
    // The fall ends after 0.7 s and the break-up follows at 1 s, so the star rests on the target
    // for 0.3 s.
    delay(FALL_TIME + 0.3s, [this, target] { breakUp(target); });
}

ParticleSystem& ShootingStar::addEmitter() {
    ParticleSystem& emitter = addChild(Assets::getParticles("starsSparkling", "particleMatch"));
    emitter.config().startSize = 100;
    emitter.config().maxParticles = 50;
    return emitter;
}

void ShootingStar::fly(ParticleSystem& emitter, Point from, Point to, Seconds time) {
    emitter.setEmitter(from);
    animate(time, Transition::linear,
            [&emitter, from, to](double share) { emitter.setEmitter(from + (to - from) * share); });
}

void ShootingStar::breakUp(Point at) {
    constexpr double REACH = 1300;
    constexpr Point DIRECTIONS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    falling_.stop();
    for (std::size_t i = 0; i < cross_.size(); ++i) {
        // Each arm reaches its end, 1300 away, after 1 s but emits for 3 s, so it goes on
        // sparkling there.
        fly(*cross_[i], at, at + DIRECTIONS[i] * REACH, 1s);
        cross_[i]->start(3s);
    }
}

} // namespace harvelle
