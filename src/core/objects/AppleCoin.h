#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// What the bonus levels are played for. Coins match each other and make no special piece.
class AppleCoin : public Item {
public:
    AppleCoin() : Item(ITEM_APPLE_COIN) { addImage("appleCoin", {}, Anchor::center); }
};

} // namespace harvelle
