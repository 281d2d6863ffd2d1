/*
 * Plays one clip in steps as the plant grows, each with a sound and a short burst of leaves.
 */
#include "core/objects/Flower.h"

#include "Assets.h"
#include "core/util/SoundManager.h"
#include "display/ParticleSystem.h"

namespace harvelle {

namespace {

constexpr const char* GROWTH_SOUND = "flower_evolution_one_stage_op1";
constexpr int BUD_FRAME = 2;

} // namespace

Flower::Flower()
    : Plant(ITEM_FLOWER, ITEM_FLOWER_3, GROWTH_SOUND),
      art_(add<MovieClip>(Assets::getAtlasTextures("flower_ani_"))),
      leaves_(addChild(Assets::getParticles("leaf", "leaf"))) {
    art_.alignPivot();
    // Equal sizes at start and end keep a leaf from growing or shrinking in flight.
    leaves_.config().startSize = leaves_.config().endSize = 15;
}

void Flower::showGrowth() {
    playSound(GROWTH_SOUND);
    // This reads the state after the step, so it must have moved on before the call: ITEM_FLOWER_2
    // stops at the bud, and any other state runs to the last frame.
    art_.playTo(state() == ITEM_FLOWER_2 ? BUD_FRAME : art_.numFrames() - 1);
    leaves_.start(0.2s);
}

} // namespace harvelle
