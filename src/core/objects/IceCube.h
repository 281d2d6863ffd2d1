#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// A blocker that one hit breaks.
class IceCube : public Item {
public:
    IceCube() : Item(ITEM_ICECUBE) { addImage("icecube_full", {}, Anchor::center); }
};

} // namespace harvelle
