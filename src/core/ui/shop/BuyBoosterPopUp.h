#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// Offers a pack of an in-game booster whose stock has run out, and charges the price that it shows. It
/// covers the stage from its own origin, sends BOOSTER_PURCHASED after a purchase, and removes itself.
class BuyBoosterPopUp : public BrisklaneSprite {
public:
    explicit BuyBoosterPopUp(BoosterType boosterType);

private:
    Rect addBoard();
    void buy();
    void animateOut();

    BoosterType boosterType_;
    std::string_view id_;
    Quad& backdrop_;
    BrisklaneSprite& container_;
};

} // namespace harvelle
