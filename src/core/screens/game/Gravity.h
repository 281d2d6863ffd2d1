#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Lets pieces fall into empty cells, one step a pass, and keeps the hidden rows stocked.
class Gravity : public Concern {
public:
    using Concern::Concern;

    /// Starts a pass unless the previous one is still falling. 300 ms after a pass in which nothing fell, it
    /// calls `settled`.
    void drop(const Callback& settled);

    /// No empty cell can take a piece.
    bool isSettled() const;

    /// The next drop starts from rest, with a slow first pass.
    void startAfresh();

    /// Fills the hidden rows but the lowest.
    void refillTheEmptyHiddenTiles();

    /// Fills the empty hidden cells at the top of every column. The visible ones are filled by falling only.
    void addNewPieces();

    /// Collects the leftmost animal of the bottom row, if there is one.
    bool checkAnimalsAtTheBottom();

private:
    struct Fall {
        std::shared_ptr<Item> item;
        Point from;
        Point to;
        display::Easing easing;
        bool entering; ///< it comes out of the hidden rows
    };

    /// The cell whose piece may move into `tile`. Of the two diagonals, that at `firstSide` (-1 or 1) wins.
    Tile* findSource(const Tile& tile, int firstSide) const;
    Fall move(Tile& source, Tile& target);
    bool wantsChicken() const;
    void showFalls(std::vector<Fall> falls);

    Task wait_;
    bool firstPass_ = true;
};

} // namespace harvelle
