/*
 * Starts darkening the stage and dropping the board from the constructor, each with its own
 * duration. slideOut() reverses both, and the board's arrival outside, not the dimmer's fade,
 * triggers the disposal.
 */
#include "core/ui/DimmedPopUp.h"

namespace harvelle {

// dimmer_ is declared before board_, so it is added first and lies beneath it.
DimmedPopUp::DimmedPopUp(const Look& look)
    : dimTime_(look.dimTime), dimmer_(addDimmer(0)), board_(add<SlidingBoard>(look.board, look.slideTime)) {
    dimmer_.tween(dimTime_).fadeTo(look.dimAlpha);
    board_.slideIn(board_.topAt(look.spaceAbove));
}

Rect DimmedPopUp::across(double top, Size size) const {
    return {(boardArea().width - size.width) / 2, top, size.width, size.height};
}

Node& DimmedPopUp::addCloseButton(Callback onPress) {
    Button& button = board_.addButton("close_button", std::move(onPress));
    button.place(boardArea().at(Anchor::topRight), Anchor::topRight);
    return button;
}

Node& DimmedPopUp::addOkButton(std::string text, double aboveEdge, Callback onPress) {
    BLButton& button = board_.add<BLButton>(std::move(text));
    button.place(boardArea().at(Anchor::bottom) - Point{0, aboveEdge}, Anchor::bottom);
    button.on(TRIGGERED, std::move(onPress));
    return button;
}

void DimmedPopUp::slideOut() {
    // A fade-in may still be running and would work against the fade to 0.
    dimmer_.stopTweens();
    dimmer_.tween(dimTime_).fadeTo(0);
    board_.slideOut().then([this] { dispose(); });
}

} // namespace harvelle
