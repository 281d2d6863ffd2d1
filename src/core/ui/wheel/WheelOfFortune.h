#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

class PrizeWheel;

/// The pop-up of the prize wheel. It drops in by itself, and cannot be closed from the start of a spin until
/// its prize has been shown.
class WheelOfFortune : public RopeBox {
public:
    explicit WheelOfFortune(Callback onSpinEnded);

private:
    void spin();
    void showPrize(int segment);
    void setReady(bool ready);

    Callback onSpinEnded_;
    PrizeWheel& wheel_;
    BLButton& spinButton_;
};

} // namespace harvelle
