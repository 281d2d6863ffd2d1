#pragma once

#include "core/screens/game/BoardEffects.h"
#include "core/screens/game/Boosters.h"
#include "core/screens/game/Gravity.h"
#include "core/screens/game/Harvest.h"
#include "core/screens/game/Hatchery.h"
#include "core/screens/game/LevelEnd.h"
#include "core/screens/game/Licorice.h"
#include "core/screens/game/PieceFactory.h"
#include "core/screens/game/PossibleMoves.h"
#include "core/screens/game/Removal.h"
#include "core/screens/game/Shuffler.h"
#include "core/screens/game/SpecialItemsTrigger.h"
#include "core/screens/game/SpecialPairs.h"
#include "core/screens/game/States.h"
#include "core/screens/game/Swapper.h"

namespace harvelle {

class GameUI;
class Tutorial;

/// One play of a level, with its continues: the board, its two states, and the tick that takes it through the
/// steps of a move. The attempt alone changes its states; its concerns report what happened, or ask for one
/// of the operations below. Disposing of it ends all that the level began.
class Attempt : public Sprite {
public:
    /// `foreground` lies above the interface, covers the stage and goes with the attempt.
    Attempt(std::shared_ptr<Level> level, BrisklaneSprite& foreground, GameUI& ui);
    ~Attempt() override;

    /// Sets the level up and starts the tick. The attempt must be on the game screen.
    void start();

    /// The level is being left: the work that ends with it unrun is no fault.
    void leave();

    const std::shared_ptr<Level>& level() const { return level_; }
    Board& board() const { return board_; }
    BrisklaneSprite& foreground() const { return foreground_; }
    GameUI& ui() const { return ui_; }

    /// A layer of the foreground in the board's space. It takes no touches.
    BrisklaneSprite& aboveBoard() const { return aboveBoard_; }

    GameState gameState() const { return gameState_; }
    InnerState innerState() const { return innerState_; }
    bool waitsForPlayer() const { return gameState_ == GameState::ON && innerState_ == InnerState::STABLE; }

    /// The tick does nothing in between.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// The two pieces of a swap, or of a swap back, set off for each other's cells.
    void swapStarted();

    /// A special piece's effect holds the board; it falls once the last effect is over.
    void holdForEffects();

    /// Goes on with the drop, once the effects that are under way have ended.
    void letFall();

    /// Nothing is judged until the eggs that evolve now are done; then the level goes on where it was,
    /// however often the hold was asked for meanwhile.
    void holdForEggs();
    void releaseEggs();

    /// A booster has the board, or gives it back to the player.
    void lendToBooster();
    void giveBackToPlayer();

    /// The tick waits for a timer or an effect to move the board on.
    void keepStill();

    /// A move was made without a fall: the board is only checked for a move.
    void checkForMoves();

    /// The goal is met, and the moves or seconds left become shooting stars.
    void startBonus();
    void endLevel();

    /// Play goes on from the check of the moves and the time, as after a continue.
    void playOn();

    void removeTutorial();

private:
    void introduce();
    void setInnerState(InnerState state);
    void onGameTick();
    void stepMove();
    void stepBonus();
    void judgeSwap();
    void findMatches();
    void drop();
    void addNewPieces();
    void waitForEffects();
    void checkMovesAndTime();
    void shuffle();

    std::shared_ptr<Level> level_;
    Board& board_;
    BrisklaneSprite& foreground_;
    BrisklaneSprite& aboveBoard_;
    GameUI& ui_;
    GameState gameState_ = GameState::IDLE;
    GameState stateBeforeEggs_ = GameState::ON;
    InnerState innerState_ = InnerState::STABLE;
    InnerState lastInnerState_ = InnerState::STABLE;
    bool paused_ = false;
    int harvestsThisTurn_ = 0;
    std::weak_ptr<Tutorial> tutorial_;

public:
    // These come last, since they use the board and the layers while they are made.
    BoardEffects effects{*this};
    PieceFactory factory{*this};
    Swapper swapper{*this};
    Harvest harvest{*this};
    Hatchery hatchery{*this};
    Removal removal{*this};
    SpecialItemsTrigger specials{*this};
    SpecialPairs pairs{*this};
    Gravity gravity{*this};
    Licorice licorice{*this};
    PossibleMoves possibleMoves{*this};
    Shuffler shuffler{*this};
    Boosters boosters{*this};
    LevelEnd levelEnd{*this};
};

} // namespace harvelle
