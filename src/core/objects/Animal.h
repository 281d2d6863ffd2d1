#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// A cow, chicken or pig. Nothing removes it until it has come down to the bottom row.
class Animal : public Item {
public:
    explicit Animal(ItemType type);

    /// It has arrived and may leave.
    bool isDisposable = false;
};

} // namespace harvelle
