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

    /// Shouts the praise for the stars reached, with its voice, once the box has come down and the shouts
    /// of the board's last moments have gone: at the top of the stage, where they were. Leaving the box
    /// before then leaves it unsaid.
    void praise(std::string text, std::string voice);

private:
    /// The clear stretch between the top of the stage and the board.
    ShoutPlace praisePlace();

    std::shared_ptr<Level> level_;
    CountUp* countUp_ = nullptr;
    Node* apple_ = nullptr;
    TextField* counter_ = nullptr;
    Task praise_;
};

} // namespace harvelle
