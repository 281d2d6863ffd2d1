#pragma once

#include "Constants.h"
#include "core/ui/map/MapOfferBox.h"

#include <array>

namespace harvelle {

struct Level;

/// Shows what a bonus level can earn, and starts it: free the first time, for apples ever after.
class BonusLevelPreGameBox : public MapOfferBox {
public:
    BonusLevelPreGameBox(std::shared_ptr<Level> level, const std::array<BoosterType, 3>& boosters, int price);

private:
    void addReward(int stars, BoosterType booster, double y);
    void start();

    std::shared_ptr<Level> level_;
    int price_;
};

} // namespace harvelle
