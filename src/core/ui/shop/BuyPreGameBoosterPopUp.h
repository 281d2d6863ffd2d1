#pragma once

#include "Constants.h"
#include "core/ui/RopeBox.h"

namespace harvelle {

class IObserver;

/// Offers a pack of a pre-game booster whose stock has run out. It drops in by itself and leaves after one
/// press of its button, bought or not.
class BuyPreGameBoosterPopUp : public RopeBox {
public:
    /// The observer is told of a purchase, unless it has gone by then.
    BuyPreGameBoosterPopUp(PreGameBoosterType boosterID, std::weak_ptr<IObserver> observer);

private:
    void buy();

    std::string_view shopID_;
    std::weak_ptr<IObserver> observer_;
};

} // namespace harvelle
