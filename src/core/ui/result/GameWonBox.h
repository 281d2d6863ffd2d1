#pragma once

#include "core/entities/Level.h"
#include "core/ui/SlidingBoard.h"
#include "core/ui/ingame/ShoutOut.h"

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

    /// Where the praise shouts on the box: in the clear stretch between the reward and Continue, small
    /// enough to rise through it without touching either.
    ShoutPlace praisePlace();

private:
    std::shared_ptr<Level> level_;
    CountUp* countUp_ = nullptr;
    Node* apple_ = nullptr;
    TextField* counter_ = nullptr;
    Node* reward_ = nullptr;
    Node* continue_ = nullptr;
};

} // namespace harvelle
