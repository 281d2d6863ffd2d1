#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Finds the moves that the board offers, and hints at one when the player hesitates.
class PossibleMoves : public Concern {
public:
    using Concern::Concern;

    /// Searches anew; false if there is no move. Pieces out of the player's reach count for none.
    bool lookForPossibles();

    /// One frame of waiting. Every four seconds of it, the pieces of one move of the last search glow.
    void waitForPlayer();
    void resetIdleTime() { idleTime_ = 0s; }

private:
    struct Pattern;

    void matchPatternHorseshoe(const Tile& origin);
    void matchPattern(const Tile& origin, const Pattern& pattern);

    std::vector<std::vector<const Tile*>> possibleMatches_;
    Seconds idleTime_{};
};

} // namespace harvelle
