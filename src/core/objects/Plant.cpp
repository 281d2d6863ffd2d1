/*
 * Moves a plant through its stages, one per accepted hit, until a hit on the last one asks for
 * removal.
 */
#include "core/objects/Plant.h"

#include "core/util/SoundManager.h"

namespace harvelle {

Plant::Plant(ItemType firstState, ItemType lastState, const char* harvestSound)
    : Item(firstState), state_(firstState), lastState_(lastState), harvestSound_(harvestSound) {}

void Plant::mutate() {
    if (growing_)
        return;
    if (state_ == lastState_) {
        playSound(harvestSound_);
        removeMe();
        return;
    }
    // Stage codes must be consecutive: from 10 to 12, two hits grow it and the third removes it.
    state_ = static_cast<ItemType>(state_ + 1);
    showGrowth();
    growing_ = true;
    timeout(200ms, [this] { growing_ = false; });
}

} // namespace harvelle
