#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Deals the plain pieces of a board without a move anew, until it has a move and no run. If that cannot be
/// done the level is lost.
class Shuffler : public Concern {
public:
    using Concern::Concern;

    /// With a shout-out and an animation, after which the board settles as after a move.
    void shuffleBoard();

    /// At once, for a start board.
    void shuffleSilently();

private:
    /// The pieces that were dealt, on their new cells but at their old positions. Empty if no deal would do.
    std::vector<Item*> deal();
};

} // namespace harvelle
