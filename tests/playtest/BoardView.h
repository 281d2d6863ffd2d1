#pragma once

#include "core/entities/Level.h"

#include <compare>

namespace harvelle {
class Board;
}

namespace playtest {

/// A cell as a level file counts it, without the hidden rows.
struct Cell {
    int row = 0;
    int column = 0;

    friend auto operator<=>(Cell, Cell) = default;
};

/// The piece at `from` is dragged to `to`.
struct Swap {
    Cell from;
    Cell to;
};

/// What a player sees of the board, as a value on which swaps can be tried. It shares no rule with the game,
/// so it can also tell whether the game is right to wait for a move.
class BoardView {
public:
    static constexpr int SIZE = harvelle::Constants::SIZE_BOARD_COLS;

    enum class Special { none, sparkling, wheel, horseshoe };

    struct Piece {
        harvelle::ItemType type = harvelle::ITEM; ///< ITEM where there is none
        Special special = Special::none;
        bool movable = false;
        bool animal = false;
        bool egg = false;
        bool touchable = false;
    };

    struct Spot {
        Piece piece;
        bool dirty = false;
        bool fenced = false;
        bool covered = false;
    };

    /// The runs through one cell. A direction without a run is empty.
    struct Runs {
        std::vector<Cell> across;
        std::vector<Cell> down;

        bool any() const { return !across.empty() || !down.empty(); }
    };

    explicit BoardView(const harvelle::Board& board);

    /// Outside the board there is nothing.
    const Spot& at(Cell cell) const;
    BoardView after(Swap swap) const;
    Runs runsThrough(Cell cell) const;

    /// Every swap that stands, once each, dragged from a piece that takes touches if either does.
    std::vector<Swap> standingSwaps() const;

private:
    bool stands(Swap swap) const;
    std::vector<Cell> run(Cell cell, int down, int right) const;

    std::array<std::array<Spot, SIZE>, SIZE> spots_{};
};

} // namespace playtest
