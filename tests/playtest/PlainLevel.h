#pragma once

#include "playtest/BoardPlay.h"

namespace playtest {

/// A full board of vegetables with two swaps laid out on it, for looking at what surrounds the board.
struct PlainLevel {
    using Level = harvelle::Level;

    /// Lines up three on (4, 2) to (4, 4).
    static constexpr Swap CENTRE_SWAP{{3, 4}, {4, 4}};

    /// Lines up three on (0, 6) to (0, 8), far from the other.
    static constexpr Swap CORNER_SWAP{{1, 8}, {0, 8}};

    Level::GoalType goal = Level::SCORE;
    int amount = 100'000;
    int moves = 20; ///< ignored if there are `seconds`
    int seconds = 0;
    int tutorial = 0;
    std::array<int, 3> stars{1000, 2500, 4000};

    /// The kind that CENTRE_SWAP lines up.
    harvelle::ItemType matched = harvelle::ITEM_WATER;
    std::map<Cell, harvelle::ItemType> pieces;
    std::map<Cell, harvelle::TileType> tiles;

    /// The text of its level file.
    std::string file() const;
};

/// A player who is new to level 2, which is `level`. A bonus level stands in for all of them.
Options withLevel(const PlainLevel& level, const platform::MemoryStore::Values& store = {});

/// Starts level 2 and waits until the goals pop-up has gone.
void enterLevel(Driver& game);

/// Swipes, and waits until the board is still or the box with the result hangs.
void makeMove(Driver& game, Swap swap);

} // namespace playtest
