#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// Offers a pack of an in-game booster whose stock has run out. It covers the stage from its own origin,
/// sends BOOSTER_PURCHASED after a purchase, and removes itself.
class BuyBoosterPopUp : public BrisklaneSprite {
public:
    explicit BuyBoosterPopUp(BoosterType boosterType);

private:
    void buy();
    void animateOut();

    BoosterType boosterType_;
    Quad& backdrop_;
    BrisklaneSprite& container_;
};

} // namespace harvelle
