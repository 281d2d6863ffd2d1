#pragma once

#include "core/screens/game/Concern.h"

#include <array>

namespace harvelle {

class GameOverContainer;
class ShootingStar;

/// The ways in which a level ends: the shooting stars and the win, the losses, and the continue after a loss.
class LevelEnd : public Concern {
public:
    using Concern::Concern;

    /// Starts to listen for the player's continue.
    void listen();

    /// If the goal is met, the moves or seconds left become shooting stars.
    bool startBonusIfGoalMet();

    /// On a still board during the bonus: shoots the next wave, or wins the level. True if a wave is on its
    /// way.
    bool stepBonus();

    /// Moves or time have run out.
    void levelLost();

    /// Not even a shuffle gives a move.
    void loseWithoutMoves();

    /// The result, once the level is over.
    bool gameLost() const { return gameLost_; }

private:
    static constexpr int STARS_PER_WAVE = 3;

    /// The goal is asked once more before any loss: the hits on their way to a boss land, and a bonus level's
    /// clock may have run out since the goal check.
    bool winsAtLast();
    void endGameSpecial();
    bool crossSpecial();

    /// Empty if there are too few vegetables to find that many.
    std::vector<const Tile*> drawTargets(int count) const;
    void endGame(bool lost, Seconds untilResult);
    void gameOver();
    void onContinue();

    bool gameLost_ = false;
    int shootingstarsCount_ = 0;
    std::array<ShootingStar*, STARS_PER_WAVE> shootingStars_{};
    GameOverContainer* gameOverContainer_ = nullptr;
};

} // namespace harvelle
