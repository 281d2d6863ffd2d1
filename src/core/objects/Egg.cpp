/*
 * Shows an egg at its stage and moves it on to the next. evolve changes the type at once, while
 * the picture follows after EVOLVE_TIME under cover of the flash, and an egg that then shows its
 * last stage sends COLLECT_ME.
 */
#include "core/objects/Egg.h"

#include "Assets.h"
#include "core/util/CustomTransitions.h"

#include <numbers>

namespace harvelle {

namespace {

std::string pictureOf(int stage) {
    // Stages count from 0 and pictures from 1, so stage 2 shows "egg_03".
    return "egg_0" + std::to_string(stage + 1);
}

} // namespace

Egg::Egg(int stage)
    : Item(static_cast<ItemType>(ITEM_EGG + stage)), art_(addImage(pictureOf(stage), {}, Anchor::center)),
      flash_(addImage("glow", {}, Anchor::center)) {
    flash_.setAlpha(0);
}

void Egg::evolve() {
    if (getStage() < LAST_STAGE)
        setType(static_cast<ItemType>(type() + 1));

    flash_.tween(0.3s, CustomTransitions::easeBackToStartSmooth).fadeTo(1);
    flash_.tween(0.3s, Transition::easeInOut).to(Prop::rotation, std::numbers::pi);
    timeout(EVOLVE_TIME, [this] {
        // The egg may have left its cell during the wait. It then neither changes its picture nor
        // asks to be collected.
        if (!tile())
            return;
        art_.setTexture(Assets::getTexture(pictureOf(getStage())));
        art_.alignPivot();
        tween(0.3s, Transition::easeOutBounce).scaleTo(1);
        if (getStage() == LAST_STAGE)
            dispatch(COLLECT_ME, this);
    });
}

} // namespace harvelle
