#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Deals the start board, and makes the pieces that enter later.
class PieceFactory : public Concern {
public:
    using Concern::Concern;

    /// Gives every cell its preset piece, or one that makes no run if the level's kinds allow it.
    void generateItems();
    void generateOverlayTiles();

    /// Puts a piece of one of the level's kinds on the cell, whatever lies around it.
    void addDroppableItem(Tile& tile);

    static std::shared_ptr<Item> createSparklingItem(ItemType kind);

    /// One of the vegetables among `kinds`, or any vegetable if there is none.
    static ItemType drawVegetableKind(std::vector<ItemType> kinds);

private:
    ItemType getRandomItemType() const;
    ItemType drawInitialType(const Tile& tile, ItemType preset) const;
    bool isValidItem(const Tile& tile, ItemType type) const;
    void growIn(std::shared_ptr<Item> item, Tile& tile);
};

} // namespace harvelle
