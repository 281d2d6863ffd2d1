#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// A blocker that grows a stage with every hit, and asks to be removed by the hit after its last stage.
class Plant : public Item {
public:
    /// The stage, as the item code that stands for it. The type stays that of the first.
    ItemType state() const { return state_; }

    /// One hit. Those within 0.2 s of a growth are ignored.
    void mutate();

protected:
    Plant(ItemType firstState, ItemType lastState, const char* harvestSound);

private:
    virtual void showGrowth() = 0;

    ItemType state_;
    ItemType lastState_;
    const char* harvestSound_;
    bool growing_ = false;
};

} // namespace harvelle
