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
    /// On the stage, what the button covers at most: with its badge at full size while it wears one.
    Rect coverage() const;

private:
    void onFirstStaged() override;
    void openWheel();

    Button& button_;
    BrisklaneSprite& badge_;
    Rect badgeAtRest_;
    std::weak_ptr<Node> wheel_;
    bool free_ = false;
};

} // namespace harvelle
