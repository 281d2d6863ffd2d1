#pragma once

#include "Constants.h"
#include "core/ui/DimmedPopUp.h"

namespace harvelle {

/// Offers a pack of an in-game booster whose stock has run out, and charges the price that it shows. It
/// sends BOOSTER_PURCHASED after a purchase.
class BuyBoosterPopUp : public DimmedPopUp {
public:
    explicit BuyBoosterPopUp(BoosterType boosterType);

private:
    void buy();
    void animateOut();

    BoosterType boosterType_;
    std::string_view id_;
};

} // namespace harvelle
