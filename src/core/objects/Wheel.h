#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// The special piece that clears the square around it. It matches the vegetables of its kind.
class Wheel : public Item {
public:
    explicit Wheel(ItemType kind) : Item(kind) {
        addImage("wheel_" + std::to_string(kind), {}, Anchor::center);
    }

    bool isSpecial() const override { return true; }
};

} // namespace harvelle
