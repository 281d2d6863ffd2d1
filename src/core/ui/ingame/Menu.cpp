/*
 * Slides a strip of buttons in and out at the stage's right edge by moving its x. Pause and play
 * share slot 0 and take turns being visible, as setOpen decides. Help and close shut the strip
 * before they send their events.
 */
#include "core/ui/ingame/Menu.h"

#include "Assets.h"
#include "Constants.h"
#include "core/events/FarmEvents.h"
#include "core/ui/HUD.h"
#include "core/util/SoundManager.h"
#include "sdk/SDK.h"

namespace harvelle {
namespace {

constexpr double GAP = 10;
constexpr double OPEN_SHARE = 0.65;

} // namespace

// The background has to be the first member set, because addMenuButton reads its height to centre
// the buttons.
Menu::Menu()
    : background_(addImage("menu_bg")), pause_(addMenuButton("btnPause", 0, [this] { setOpen(true); })),
      play_(addMenuButton("btnPlay", 0, [this] { setOpen(false); })),
      sound_(addMenuButton("btnSound", 2, [this] { toggleSound(); })) {
    addMenuButton("btnHelp", 1, [this] {
        setOpen(false);
        dispatch(FarmEvents::SHOW_HELP);
    });
    addMenuButton("btnClose", 3, [this] {
        setOpen(false);
        dispatch(FarmEvents::LEAVE_LEVEL);
    });
    play_.setVisible(false);
    setX(closedX());
}

Button& Menu::addMenuButton(const std::string& texture, int slot, Callback onPress) {
    Button& button = addButton(texture, texture + "Pressed", [onPress = std::move(onPress)] {
        playSound("click");
        onPress();
    });
    // With buttons 60 wide, slot 2 starts at 10 + 2 * 70 = 150.
    button.place({GAP + slot * (button.width() + GAP), background_.height() / 2}, Anchor::left);
    return button;
}

double Menu::closedX() const {
    return Constants::STAGE_WIDTH - pause_.width() - 2 * GAP;
}

void Menu::setOpen(bool open) {
    pause_.setVisible(!open);
    play_.setVisible(open);
    // A slide still under way would otherwise pull x against the new one.
    stopTweens();
    tween(1s, Transition::easeInBack)
        .to(Prop::x, open ? Constants::STAGE_WIDTH - OPEN_SHARE * background_.width() : closedX());
    if (open) {
        // The sound may have been switched elsewhere while the strip was closed.
        showSoundState();
        SDK::showMoreGameButton();
    }
}

void Menu::toggleSound() {
    // The muted flag, read before the switch, serves as the new state, so each press reverses it.
    SoundManager::switchAll(SoundManager::getSoundInstance().isMuted());
    showSoundState();
    HUD::getHUDInstance().checkSound();
}

void Menu::showSoundState() {
    const std::string texture = SoundManager::getSoundInstance().isMuted() ? "btnSoundOff" : "btnSound";
    sound_.setTextures(Assets::getTexture(texture), Assets::getTexture(texture + "Pressed"));
}

} // namespace harvelle
