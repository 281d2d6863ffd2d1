#pragma once

#include "core/screens/game/Concern.h"

#include <algorithm>

namespace harvelle {

/// The spreading of the licorice monsters: one plain vegetable beside a monster after every move.
class Licorice : public Concern {
public:
    explicit Licorice(Attempt& attempt);

    /// Swallows one vegetable, unless this turn is to be skipped.
    void spread();

    /// At least this many turns are skipped.
    void holdBack(int turns) { licoriceBuffer_ = std::max(licoriceBuffer_, turns); }

    /// One further turn is skipped, after those that were held back.
    void monsterWasHit() { hitThisRound_ = true; }

    bool isBeside(const Tile& tile) const;
    bool isOnBoard() const;

    /// Nothing but monsters is left, in the hidden rows too.
    bool isDeadByLicorice() const;

    /// Lets the monsters overrun the board, and then calls `done`.
    void deadByLicorice(Callback done);

private:
    int licoriceBuffer_ = 0;
    bool hitThisRound_ = false;
};

} // namespace harvelle
