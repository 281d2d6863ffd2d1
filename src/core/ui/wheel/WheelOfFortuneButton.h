#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The top bar's way to the prize wheel. It pulses and wears a badge while the day's free spin is to be had.
class WheelOfFortuneButton : public BrisklaneSprite {
public:
    WheelOfFortuneButton();

    /// Shows or hides the badge.
    void update();
    /// The button at rest, without its badge.
    Rect localBounds() const override;

private:
    void onFirstStaged() override;
    void openWheel();

    Button& button_;
    BrisklaneSprite& badge_;
    std::weak_ptr<Node> wheel_;
    bool free_ = false;
};

} // namespace harvelle
