/*
 * Slides a rope board with tweens of its own, leaving the base's open state untouched.
 */
#include "core/ui/SlidingBoard.h"

namespace harvelle {

SlidingBoard::SlidingBoard(std::string_view board, Seconds slideTime)
    : RopeBox(board), slideTime_(slideTime) {
    centerHorizontally();
    setY(parkedY());
}

void SlidingBoard::slideIn(double top) {
    stopTweens();
    setTouchable(true);
    tween(slideTime_, Transition::easeOutBack).to(Prop::y, top);
}

Tween& SlidingBoard::slideOut() {
    stopTweens();
    setTouchable(false);
    return tween(slideTime_, Transition::easeInBack).to(Prop::y, parkedY());
}

double SlidingBoard::parkedY() const {
    // A board 300 high on the stage parks at -340.
    return -getHeight() - 40;
}

} // namespace harvelle
