#pragma once

#include "Constants.h"
#include "core/pools/GenericPool.h"
#include "support/Singleton.h"

namespace harvelle {

class Vegetable;

/// Recycles the six kinds of vegetable for the whole run.
class VegetablePool : public support::Singleton<VegetablePool> {
public:
    VegetablePool();
    ~VegetablePool();

    /// A vegetable that is like a new one.
    std::shared_ptr<Vegetable> getVegetable(ItemType type, bool sparkling = false);

    /// Takes it off the display and ends all that it was doing.
    void putBack(Vegetable& vegetable);

    /// Takes every vegetable back, wherever it is.
    void cleanUpAllVegetables();

private:
    GenericPool<Vegetable>& poolOf(ItemType type) { return pools_.at(type - ITEM_BROCCOLI); }

    std::vector<GenericPool<Vegetable>> pools_;
};

} // namespace harvelle
