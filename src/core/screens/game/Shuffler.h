#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Deals the plain pieces of a board without a move anew, until it has a move and no run.
class Shuffler : public Concern {
public:
    using Concern::Concern;

    /// With a shout-out and an animation, after which `done` lets the board settle as after a move. If no
    /// deal will do, the level is lost.
    void shuffleBoard(Callback done);

    /// Shuffles at once and unannounced, if the board has no move. False if it still has none.
    bool ensureMove();

private:
    /// The pieces that were dealt, on their new cells but at their old positions. Empty if no deal would do.
    std::vector<Item*> deal();
};

} // namespace harvelle
