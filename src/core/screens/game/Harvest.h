#pragma once

#include "core/screens/game/Concern.h"
#include "core/screens/game/Match.h"

namespace harvelle {

/// Resolves runs: vegetables score and may leave a special piece, eggs merge, coins are collected.
class Harvest : public Concern {
public:
    using Concern::Concern;

    /// A run whose first piece went with an earlier one is skipped.
    void resolve(const std::vector<Match>& matches);

    /// Scores one piece with sparks and a points text, and removes it.
    void reap(Item& item);

private:
    /// Where the special piece or the merged egg goes: the swapped piece's cell, else the run's first.
    Tile& centreOf(const Match& match) const;
    void processVegetableMatch(const Match& match, Tile& centre);
    void fireSpecials(const Match& match);
};

} // namespace harvelle
