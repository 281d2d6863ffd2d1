/*
 * Builds a dimmed pop-up with a close button at the board's corner; button and subclasses share
 * one way out, which plays the box's own sound first.
 */
#include "core/ui/ingame/DialogBox.h"

#include "core/events/FarmEvents.h"
#include "core/util/SoundManager.h"

namespace harvelle {

DialogBox::DialogBox(std::string closeSound)
    : DimmedPopUp({.board = "menue_field_01", .dimAlpha = 0.75, .dimTime = 0.5s, .spaceAbove = 0.44}),
      closeSound_(std::move(closeSound)) {
    addCloseButton([this] { close(); }).place({boardArea().width, -14}, Anchor::top);
}

void DialogBox::close() {
    playSound(closeSound_);
    slideOut();
    dispatch(FarmEvents::RESUME_GAME);
}

} // namespace harvelle
