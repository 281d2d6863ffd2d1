#include "core/ui/ingame/DialogBox.h"

#include "core/events/FarmEvents.h"
#include "core/ui/SlidingBoard.h"
#include "core/util/SoundManager.h"

namespace harvelle {

DialogBox::DialogBox(std::string closeSound)
    : closeSound_(std::move(closeSound)), dimmer_(addDimmer(0)), board_(add<SlidingBoard>("menue_field_01")) {
    board_.addButton("close_button", [this] { close(); }).place({board_.board().width, -14}, Anchor::top);
    dimmer_.tween(0.5s).fadeTo(0.75);
    board_.slideIn(70);
}

BrisklaneSprite& DialogBox::board() const {
    return board_;
}

Rect DialogBox::across(double top, Size size) const {
    return {(board_.board().width - size.width) / 2, top, size.width, size.height};
}

Node& DialogBox::addOkButton(std::string text, double aboveEdge, Callback onPress) {
    BLButton& button = board_.add<BLButton>(std::move(text));
    button.place(board_.board().at(Anchor::bottom) - Point{0, aboveEdge}, Anchor::bottom);
    button.on(TRIGGERED, std::move(onPress));
    return button;
}

void DialogBox::close() {
    playSound(closeSound_);
    dimmer_.stopTweens();
    dimmer_.tween(0.5s).fadeTo(0);
    board_.slideOut().then([this] { dispose(); });
    dispatch(FarmEvents::RESUME_GAME);
}

} // namespace harvelle
