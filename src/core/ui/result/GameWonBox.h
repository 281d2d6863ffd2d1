#pragma once

#include "core/entities/Level.h"
#include "core/ui/SlidingBoard.h"

namespace harvelle {

class CountUp;

/// The box of a won level. It drops in by itself, shows the apples earned and leads to the post-game screen.
class GameWonBox : public SlidingBoard {
public:
    explicit GameWonBox(std::shared_ptr<Level> level);

    /// Stores the level as completed, with its score and stars where they are its best, and notes in the
    /// record how many stars it had before.
    static void submitScore(Level& level);

    /// Counts the reward up. It is only shown here, not paid.
    void setApplesEarned(int apples);

    /// Where a shout may start in the box's space, just above Continue, to rise into the clear stretch
    /// below the reward.
    double praiseY() const;

private:
    std::shared_ptr<Level> level_;
    CountUp* countUp_ = nullptr;
    Node* apple_ = nullptr;
    TextField* counter_ = nullptr;
    Node* continue_ = nullptr;
};

} // namespace harvelle
