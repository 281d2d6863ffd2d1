#pragma once

#include "core/objects/Board.h"

namespace harvelle {

/// A run of three or more equal pieces.
struct Match {
    enum Type { HORIZONTAL = 1, VERTICAL = 2, MIXED = 3 };

    Type type = HORIZONTAL;

    /// From the top or the left. A mixed run lists its row first, then the rest of its column.
    std::vector<Tile*> elements;

    bool contains(const Tile* tile) const;
};

/// The runs of the visible rows: the vertical ones that cross none, by column, and then the others, by row.
/// A horizontal run joins the leftmost vertical run that it crosses and that no higher one has joined.
std::vector<Match> lookForMatches(const Board& board);

} // namespace harvelle
