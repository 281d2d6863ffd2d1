#pragma once

#include "core/screens/game/BoardEffects.h"
#include "core/screens/game/Boosters.h"
#include "core/screens/game/Gravity.h"
#include "core/screens/game/Harvest.h"
#include "core/screens/game/Hatchery.h"
#include "core/screens/game/InnerState.h"
#include "core/screens/game/LevelEnd.h"
#include "core/screens/game/Licorice.h"
#include "core/screens/game/PieceFactory.h"
#include "core/screens/game/PossibleMoves.h"
#include "core/screens/game/Removal.h"
#include "core/screens/game/Shuffler.h"
#include "core/screens/game/SpecialItemsTrigger.h"
#include "core/screens/game/SpecialPairs.h"
#include "core/screens/game/Swapper.h"

namespace harvelle {

class Tutorial;

/// One play of a level, with its continues: the board, its two states, and the tick that takes it through the
/// steps of a move. Disposing of it ends all that the level began.
class Attempt : public Sprite {
public:
    /// `foreground` lies above the interface, covers the stage and goes with the attempt.
    Attempt(std::shared_ptr<Level> level, BrisklaneSprite& foreground);

    /// Sets the level up and starts the tick. The attempt must be on the game screen.
    void start();

    const std::shared_ptr<Level>& level() const { return level_; }
    Board& board() const { return board_; }
    BrisklaneSprite& foreground() const { return foreground_; }

    /// A layer of the foreground in the board's space. It takes no touches.
    BrisklaneSprite& aboveBoard() const { return aboveBoard_; }

    InnerState innerState() const { return innerState_; }
    void setInnerState(InnerState state);
    bool waitsForPlayer() const { return gameState == GAME_ON && innerState_ == STABLE; }

    /// Goes on with the drop, once the effects that are under way have ended.
    void letFall();
    void removeTutorial();

    GameState gameState = GAME_IDLE;

    /// The tick does nothing.
    bool gamePaused = false;

private:
    void introduce();
    void onGameTick();
    void stepMove();
    void stepCascade();
    void findMatches();
    void checkMovesAndTime();

    std::shared_ptr<Level> level_;
    Board& board_;
    BrisklaneSprite& foreground_;
    BrisklaneSprite& aboveBoard_;
    InnerState innerState_ = STABLE;
    InnerState lastInnerState_ = STABLE;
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
