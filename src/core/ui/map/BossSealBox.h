#pragma once

#include "core/ui/map/MapOfferBox.h"

namespace harvelle {

/// Tells how many stars a seal asks for, and offers to open it for apples. Either button lifts it out.
class BossSealBox : public MapOfferBox {
public:
    BossSealBox(int stars, int starsNeeded, int price, const Callback& onBuyOut);

private:
    void addStarCount(int stars, int starsNeeded);
    void addAnswer(std::shared_ptr<BLButton> button, double y, Callback onPress);
};

} // namespace harvelle
