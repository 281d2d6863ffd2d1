#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"
#include "support/Singleton.h"

#include <bitset>

namespace harvelle {

class Attempt;
class GameUI;
class PausedGameOverlay;
struct Level;

/// The screen on which every level is played. It is made once, with the interface around the board. All that
/// belongs to one play of a level is an Attempt, which is made anew each time.
class InGame : public BrisklaneSprite, public support::Singleton<InGame> {
public:
    InGame();

    /// Shows the screen and starts the level. The results are written into the record.
    void initialize(std::shared_ptr<Level> level);

    /// Hides the screen and ends all that the level began. Harmless without a level.
    void disposeTemporarily();

    /// Null between levels.
    Attempt* attempt() const { return attempt_; }

    /// The pre-game boosters to apply when a level starts, by PreGameBoosterType. Starting does not clear
    /// them.
    std::bitset<Constants::NUM_PREGAME_BOOSTERS> initBoosters;

    /// A pre-game booster was applied to the level started last.
    bool boosterUsed = false;

    /// What each vegetable does to a boss beyond its one point of damage.
    int bossBonus = 0;

private:
    void resumeGame();

    PausedGameOverlay& pausedGameScreen_;
    GameUI& gameUI_;
    Attempt* attempt_ = nullptr;
    BrisklaneSprite* foreground_ = nullptr; ///< what the level shows above the interface
};

} // namespace harvelle
