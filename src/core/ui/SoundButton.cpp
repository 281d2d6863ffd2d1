/*
 * Takes its picture from the sound manager's mute state, at construction and at each `checkSound`,
 * and keeps no copy of that state.
 */
#include "core/ui/SoundButton.h"

#include "Assets.h"
#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

bool muted() {
    return SoundManager::getSoundInstance().isMuted();
}

Texture face() {
    return Assets::getTexture(muted() ? "button_sound_off_hud" : "button_sound_on_hud");
}

} // namespace

SoundButton::SoundButton() : Button(face()) {
    on(TRIGGERED, [this] {
        SoundManager::switchAll(muted());
        checkSound();
    });
}

void SoundButton::checkSound() {
    setTextures(face());
}

} // namespace harvelle
