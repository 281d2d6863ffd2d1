#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// The one way in which a piece is hit. By its kind and its cell's cover the piece leaves, changes, fires its
/// effect or stays.
class Removal : public Concern {
public:
    explicit Removal(Attempt& attempt);

    /// Harmless without a piece. One that is already leaving only vanishes from sight.
    void removeOrMutateItem(Item* item);

    /// Also scores the piece, whatever then becomes of it, unless it is a blocker that only takes a hit.
    void removeWithPoints(Item* item);

    /// Hits every piece of the cell's row and column, and scores them as one sum.
    void removeEntireRowAndColumn(const Tile& tile);

    /// Each flight to the goal panel is a little quicker than the one before, until this is called.
    void resetFlights() { animateDelay_ = 0s; }

private:
    void mutateItem(Item& item);
    void removeItemFromBoard(Item& item);
    void fire(Item& item);
    ItemType drawNeighbouringKind(const Tile& tile) const;
    void breakSurroundTiles(const Tile& tile);
    void leave(Item& item);
    void flyToGoal(Item& item);

    Seconds animateDelay_{};
};

} // namespace harvelle
