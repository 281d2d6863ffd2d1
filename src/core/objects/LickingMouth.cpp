/*
 * Shows a looping clip with a sound for 1.5 s; the one alpha tween also sets the lifetime, since
 * its end disposes of the sprite.
 */
#include "core/objects/LickingMouth.h"

#include "Assets.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"

namespace harvelle {

LickingMouth::LickingMouth() {
    auto& art = add<MovieClip>(Assets::getAtlasTextures("lips_idle_"));
    art.alignPivot({0.16, 0.81});
    art.loop();
    playSound("licking_mouth_op3");

    setAlpha(0);
    tween(1.5s, CustomTransitions::easeBackToStartSmooth).fadeTo(1).thenDispose();
}

} // namespace harvelle
