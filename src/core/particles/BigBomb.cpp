/*
 * Lets a horseshoe swell while its glow, particles and rings build up, then swaps it for an
 * explosion. The tween of bomb_ drives the sequence: its end calls burst, which sends the event
 * and sets the time of disposal.
 */
#include "core/particles/BigBomb.h"

#include "Assets.h"
#include "core/objects/Tile.h"
#include "core/particles/Explosion.h"
#include "core/particles/ShockWave.h"

#include <cmath>

namespace harvelle {

BigBomb::BigBomb(Seconds time)
    : ParticleEffect("bigBomb", "donutPArticle"), bomb_(addChildAt(Assets::getImage("horseshoe_big"), 0)),
      glow_(addChildAt(Assets::getImage("horseshoe_big_glow"), 1)) {
    bomb_.alignPivot();
    bomb_.scaleToWidth(Tile::getSize() - 20);
    glow_.alignPivot();
    glow_.setAlpha(0);
    glow_.tween(time, Transition::easeIn).fadeTo(1);
    thicken(0.8 * time, 0.8 * time);

    constexpr int RINGS = 10;
    // Ring 0 starts at once and grows to 1; ring 9 waits 0.63 of `time` and grows to about 5.2.
    for (int ring = 0; ring < RINGS; ++ring)
        addChildAt(std::make_shared<ShockWave>(std::pow(1.2, ring), 1, ring * 0.07 * time), 0);

    constexpr double PULSE_SPEED = 5; // radians a second
    animate(time, Transition::linear, [this, time](double share) {
        setScale(1 - 0.08 * std::sin(PULSE_SPEED * share * time.count()));
    });
    bomb_.tween(time, Transition::easeInOut)
        .scaleTo(1.1)
        .onUpdate([this](double) { glow_.setScale(bomb_.scaleX()); })
        .then([this] { burst(); });
}

void BigBomb::burst() {
    constexpr Seconds BURST_TIME = 0.1s;
    // The glow stays at its full light through the white flash, until the bomb is gone.
    bomb_.setVisible(false);
    add<Explosion>(BURST_TIME).setScale(4);
    // The explosion is a child, so this sprite must outlast its 0.1 s of emission and 2 s of
    // afterglow.
    disposeAfter(BURST_TIME + Explosion::AFTERGLOW);
    dispatch(EXLODING);
}

} // namespace harvelle
