/*
 * Keeps one pool per item type and readies a vegetable both when it goes out and when it comes
 * back.
 */
#include "core/pools/VegetablePool.h"

#include "core/objects/Vegetable.h"

namespace harvelle {

VegetablePool::VegetablePool() {
    // The pools are filled in enum order because poolOf subtracts ITEM_BROCCOLI to find the index;
    // each factory copies its own type.
    for (int type = ITEM_BROCCOLI; type <= ITEM_WATER; ++type)
        pools_.emplace_back([type] { return std::make_shared<Vegetable>(static_cast<ItemType>(type)); });
}

VegetablePool::~VegetablePool() = default;

std::shared_ptr<Vegetable> VegetablePool::getVegetable(ItemType type, bool sparkling) {
    auto vegetable = poolOf(type).getOne();
    vegetable->reset();
    vegetable->setSparkling(sparkling);
    return vegetable;
}

void VegetablePool::putBack(Vegetable& vegetable) {
    vegetable.setSparkling(false);
    vegetable.cancelAll();
    vegetable.stopTweens();
    poolOf(vegetable.type()).putBack(vegetable);
}

void VegetablePool::cleanUpAllVegetables() {
    for (auto& pool : pools_) {
        for (Vegetable* vegetable : pool.inUse())
            putBack(*vegetable);
    }
}

} // namespace harvelle
