/*
 * Leads a can and its drops around a circle for 2 s while the can tilts, then disposes of the
 * whole sprite.
 */
#include "core/objects/WateringCan.h"

#include "Assets.h"
#include "core/util/CustomTransitions.h"
#include "display/ParticleSystem.h"

#include <cmath>
#include <numbers>

namespace harvelle {

WateringCan::WateringCan(Point centre) {
    constexpr Seconds TIME = 2s;
    constexpr double RADIUS = 200;
    constexpr Anchor SPOUT{0.13, 0.27};
    setTouchable(false);

    ParticleSystem& drops = addChild(Assets::getParticles("watering", "water_drop"));
    Image& can = addImage("booster_big_04", {}, SPOUT);
    can.setScale(1.5);
    can.tween(TIME, CustomTransitions::easeBackToStart).to(Prop::rotation, -1);

    // With `share` 0 the can is 200 below the circle's centre, with 0.25 it is 200 to the right.
    // The drops leave from the can's pivot, its spout.
    const auto circle = [&drops, &can, centre = centre - Point{0, can.height() / 2}](double share) {
        const double angle = 2 * std::numbers::pi * share;
        can.setPosition(centre + Point{std::sin(angle), std::cos(angle)} * RADIUS);
        drops.setEmitter(can.position());
    };
    circle(0);
    drops.start(TIME);
    tween(TIME).onUpdate(circle).thenDispose();
}

} // namespace harvelle
