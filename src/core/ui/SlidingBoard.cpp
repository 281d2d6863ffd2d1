#include "core/ui/SlidingBoard.h"

namespace harvelle {

SlidingBoard::SlidingBoard(std::string_view board) : RopeBox(board) {
    centerHorizontally();
    setY(parkedY());
}

void SlidingBoard::slideIn(double top) {
    stopTweens();
    setTouchable(true);
    tween(SLIDE_TIME, Transition::easeOutBack).to(Prop::y, top);
}

Tween& SlidingBoard::slideOut() {
    stopTweens();
    setTouchable(false);
    return tween(SLIDE_TIME, Transition::easeInBack).to(Prop::y, parkedY());
}

double SlidingBoard::parkedY() const {
    return -getHeight() - 40;
}

} // namespace harvelle
