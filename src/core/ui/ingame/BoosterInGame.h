#pragma once

#include "core/entities/Booster.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// One button of the booster column: the booster's picture, and its stock or a badge that invites to buy.
class BoosterInGame : public BrisklaneSprite {
public:
    /// An active button slides out from here to 0.
    static constexpr double RESTING_X = 45;

    explicit BoosterInGame(Booster booster);

    Booster booster() const { return booster_; }

    /// Shows the stock as it is stored now.
    void updateAmount();

    /// Turns the button grey and deaf to touches.
    void setOff();

    bool active() const { return active_; }
    void setActive(bool active);

    /// The background alone, however large the picture grows.
    Rect localBounds() const override { return bg_.bounds(); }

private:
    Booster booster_;
    Image& bg_;
    Image& boosterArt_;
    BrisklaneSprite& badge_;
    bool active_ = false;
};

} // namespace harvelle
