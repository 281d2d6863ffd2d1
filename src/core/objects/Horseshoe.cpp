/*
 * Rocks the horseshoe gently until spinning replaces that with a whirl, and lets explode time the
 * whirl, the burst and the removal.
 */
#include "core/objects/Horseshoe.h"

#include "Assets.h"
#include "core/particles/Explosion.h"
#include "core/particles/VertexStorm.h"
#include "core/util/CustomTransitions.h"

#include <numbers>

namespace harvelle {

Horseshoe::Horseshoe() : Item(ITEM_HORSESHOE), art_(addImage("horseshoe", {0, -2}, Anchor::center)) {
    art_.setRotation(-0.1);
    art_.tween(3s, CustomTransitions::easeBackToStartSmooth).to(Prop::rotation, 0.1).repeat();
}

void Horseshoe::spinning(Seconds time) {
    const auto blur = [this, standing = Assets::getTexture("horseshoe"),
                       blurred = Assets::getTexture("horseshoeSpinning")](double share) {
        // The blurred picture shows only in the middle of the whirl, so the start and the end are
        // seen sharp.
        art_.setTexture(share > 0.1 && share < 0.9 ? blurred : standing);
        art_.alignPivot();
    };
    // The rocking repeats without end and drives the same rotation as the whirl, so it has to stop
    // first.
    art_.stopTweens();
    // The target of 16 pi is eight full turns.
    art_.tween(time, Transition::easeInOut).to(Prop::rotation, -16 * std::numbers::pi).onUpdate(blur);
    art_.tween(time, Transition::easeOutBack).scaleTo(1.2);
    add<VertexStorm>(0.8 * time);
}

void Horseshoe::explode() {
    spinning(2s);
    // Both timeouts count from the call, not from each other. Only the picture is hidden at the
    // burst, because the explosion is a child of this piece and must stay in sight until the
    // discard.
    timeout(2s, [this] {
        add<Explosion>(0.2s);
        art_.setVisible(false);
    });
    timeout(4s, [this] { discard(); });
}

} // namespace harvelle
