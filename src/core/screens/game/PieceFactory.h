#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Deals the start board, and makes the pieces that enter later.
class PieceFactory : public Concern {
public:
    explicit PieceFactory(Attempt& attempt);

    /// Gives every cell its preset piece, or one that makes no run if the level's kinds allow it.
    void generateItems();
    void generateOverlayTiles();

    /// Puts a piece of one of the level's kinds on the cell, whatever lies around it.
    void addDroppableItem(Tile& tile);

    /// With fewer than four kinds a cascade may never end. If one goes on for long on such a level, all six
    /// vegetables fall in from then on.
    void noteCascade(int harvests);

    static std::shared_ptr<Item> createSparklingItem(ItemType kind);

    /// One of the vegetables among `kinds`, or any vegetable if there is none.
    static ItemType drawVegetableKind(std::vector<ItemType> kinds);

private:
    ItemType getRandomItemType() const;
    ItemType drawInitialType(const Tile& tile, ItemType preset) const;
    bool isValidItem(const Tile& tile, ItemType type) const;
    void growIn(std::shared_ptr<Item> item, Tile& tile);

    std::vector<ItemType> kinds_;
};

} // namespace harvelle
