/*
 * Runs a level as a state machine: each frame takes one step, chosen first by gameState_ and then
 * by innerState_. A swap is judged, matches are harvested, pieces fall and new ones come in until
 * the board is settled; then licorice spreads, and the goal, the moves or time and the possible
 * swaps are checked before the player may move again. Timers, effects and boosters change the same
 * two states from outside the tick, so a step must allow for a state that has changed since it was
 * set.
 */
#include "core/screens/game/Attempt.h"

#include "core/screens/Tutorial/Tutorial.h"
#include "core/screens/game/PreGameBoosters.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"

#include <utility>

namespace harvelle {

namespace {

using enum InnerState;

constexpr std::string_view TAG = "InGame";

/// The pieces grow in before the screen takes touches.
constexpr Seconds OPENING_TIME = 0.71s;

/// The board takes the next swipe while a refused pair is still on its way back.
constexpr Seconds SWAP_BACK_WAIT = 100ms;

/// A wave of shooting stars has cleared its rows and columns by then.
constexpr Seconds STAR_WAVE_TIME = 2s;

} // namespace

// The level parameter is empty once level_ has taken it over, so the board is built from *level_.
// This relies on level_ being declared before board_.
Attempt::Attempt(std::shared_ptr<Level> level, BrisklaneSprite& foreground, GameUI& ui)
    : level_(std::move(level)), board_(add<Board>(*level_)), foreground_(foreground),
      aboveBoard_(foreground.add<BrisklaneSprite>()), ui_(ui) {
    aboveBoard_.setTouchable(false);
}

Attempt::~Attempt() {
    leave();
}

void Attempt::start() {
    ui_.initLevel(level_, board_.tiles());
    board_.fitInto(ui_.getSpaceRectangle());
    // The layer copies the board's place and scale just once, so this has to follow fitInto().
    aboveBoard_.setPosition(board_.position());
    aboveBoard_.setScale(board_.scaleX());

    factory.generateItems();
    factory.generateOverlayTiles();
    doBoosterPreGame(*this);
    ui_.timePanelStop();
    ui_.boosterInitUI();
    ui_.setMenuTouchable(true);
    introduce();
    ui_.updateGoal();

    boosters.listen();
    levelEnd.listen();
    everyFrame([this] { onGameTick(); });
    parent()->setTouchable(false);
    delay(OPENING_TIME, [this] {
        parent()->setTouchable(true);
        // Only IDLE becomes ON, so a level that has ended within the 0.71 s is not brought back
        // into play.
        if (gameState_ == GameState::IDLE)
            gameState_ = GameState::ON;
    });

    if (!shuffler.ensureMove())
        levelEnd.loseWithoutMoves();
}

void Attempt::leave() {
    specials.closeHolds();
}

void Attempt::swapStarted() {
    setInnerState(SWAPPING);
}

// A second effect leaves the state alone, so lastInnerState_ still names the state from before the
// first one.
void Attempt::holdForEffects() {
    if (innerState_ != SPECIAL_ITEM_IN_PROGRESS)
        setInnerState(SPECIAL_ITEM_IN_PROGRESS);
}

void Attempt::letFall() {
    setInnerState(specials.inProgress() ? SPECIAL_ITEM_IN_PROGRESS : VERTICAL_DROP);
}

void Attempt::holdForEggs() {
    // A second run of eggs while the first evolves must not make the hold the state to go back to.
    if (gameState_ != GameState::EGG_ANIMATION)
        stateBeforeEggs_ = std::exchange(gameState_, GameState::EGG_ANIMATION);
}

void Attempt::releaseEggs() {
    gameState_ = stateBeforeEggs_;
}

void Attempt::lendToBooster() {
    setInnerState(BOOSTER_IN_USE);
}

void Attempt::giveBackToPlayer() {
    setInnerState(STABLE);
}

void Attempt::keepStill() {
    setInnerState(SILENT);
}

void Attempt::checkForMoves() {
    setInnerState(SHUFFLE_BOARD);
}

void Attempt::startBonus() {
    gameState_ = GameState::SPECIAL;
    setInnerState(STABLE);
}

void Attempt::endLevel() {
    gameState_ = GameState::OVER;
}

void Attempt::playOn() {
    gameState_ = GameState::ON;
    setInnerState(CHECK_FOR_MOVES_TIME);
}

void Attempt::removeTutorial() {
    if (const auto tutorial = std::exchange(tutorial_, {}).lock()) {
        tutorial->animateOUT();
        ui_.setMenuTouchable(true);
    }
}

// Only a level beyond those done brings its tutorial: with 11 done, level 12 does, and level 11
// goes straight to the goals.
void Attempt::introduce() {
    if (level_->levelId > SharedUtil::loadLevelsDone())
        tutorial_ = showTutorial(level_->tutorial, foreground_, board_.tiles());
    if (tutorial_.expired())
        ui_.showGoalsPopUp();
}

// Changes of innerState_ must go through here, since findMatches() needs lastInnerState_ to tell a
// search after a drop from one after new pieces.
void Attempt::setInnerState(InnerState state) {
    Log::d(TAG, "{} -> {}", getStateString(innerState_), getStateString(state));
    lastInnerState_ = std::exchange(innerState_, state);
}

void Attempt::onGameTick() {
    if (paused_)
        return;
    switch (gameState_) {
    case GameState::ON:
        return stepMove();
    case GameState::SPECIAL:
        return stepBonus();
    case GameState::IDLE:          // the pieces grow in
    case GameState::OVER:          // the result is shown
    case GameState::EGG_ANIMATION: // the eggs evolve
        return;
    }
}

void Attempt::stepMove() {
    switch (innerState_) {
    case STABLE:
        return possibleMoves.waitForPlayer();
    case SWAPPING:
        return judgeSwap();
    case FINDING_MATCHES:
        return findMatches();
    case VERTICAL_DROP:
        return drop();
    case NEW_ITEMS_FALLING:
        return addNewPieces();
    case SPECIAL_ITEM_IN_PROGRESS:
        return waitForEffects();
    case LICORICE:
        licorice.spread();
        return setInnerState(CHECK_FOR_GOALS);
    case CHECK_FOR_GOALS:
        if (!levelEnd.startBonusIfGoalMet())
            setInnerState(CHECK_FOR_MOVES_TIME);
        return;
    case CHECK_FOR_MOVES_TIME:
        return checkMovesAndTime();
    case SHUFFLE_BOARD:
        if (possibleMoves.lookForPossibles())
            return setInnerState(STABLE);
        return shuffle();
    case BOOSTER_IN_USE: // the booster gives the board back
    case SILENT:         // a timer moves the board on
    case SHOOTING_STARS: // only in the bonus
        return;
    }
}

void Attempt::stepBonus() {
    switch (innerState_) {
    case STABLE:
        if (levelEnd.stepBonus()) {
            setInnerState(SHOOTING_STARS);
            delay(STAR_WAVE_TIME, [this] {
                // A star may have set off effects that hold the board by now. They lead to the
                // drop themselves, and forcing it here would cut them short.
                if (innerState_ == SHOOTING_STARS)
                    setInnerState(VERTICAL_DROP);
            });
        }
        return;
    case FINDING_MATCHES:
        return findMatches();
    case VERTICAL_DROP:
        return drop();
    case NEW_ITEMS_FALLING:
        return addNewPieces();
    case SPECIAL_ITEM_IN_PROGRESS:
        return waitForEffects();
    // Nothing but the stars and the cascades that they set off runs in the bonus.
    case SWAPPING:
    case SHUFFLE_BOARD:
    case BOOSTER_IN_USE:
    case SILENT:
    case LICORICE:
    case CHECK_FOR_GOALS:
    case CHECK_FOR_MOVES_TIME:
    case SHOOTING_STARS:
        return;
    }
}

void Attempt::judgeSwap() {
    switch (swapper.judgeWhenArrived()) {
    case Swapper::Verdict::MOVING:
        return;
    case Swapper::Verdict::FIRED:
        // The effects hold the board as they start; one that does not must not leave the swap to be judged
        // again.
        if (innerState_ == SWAPPING)
            letFall();
        return;
    case Swapper::Verdict::RUN:
        return setInnerState(FINDING_MATCHES);
    case Swapper::Verdict::REFUSED:
        timeout(SWAP_BACK_WAIT, [this] { setInnerState(STABLE); });
        return;
    }
}

void Attempt::findMatches() {
    const bool playing = gameState_ == GameState::ON;
    if (playing)
        gravity.startAfresh();

    if (const std::vector<Match> matches = lookForMatches(board_); !matches.empty()) {
        // Set before the harvest, so that an effect which takes hold while the matches are
        // resolved is not overwritten by the drop.
        setInnerState(VERTICAL_DROP);
        harvest.resolve(matches);
        // Counts the harvests of one turn: a swap whose falls bring two more rounds of matches
        // reports 1, 2 and 3. checkMovesAndTime() sets the count back to 0.
        factory.noteCascade(++harvestsThisTurn_);
        gravity.refillTheEmptyHiddenTiles();
    } else if (lastInnerState_ == VERTICAL_DROP) {
        // Nothing matched after a drop, so new pieces come in and the search runs again. That
        // search finds NEW_ITEMS_FALLING as the last state and goes on to the settled check, which
        // keeps the two steps from alternating without end.
        setInnerState(NEW_ITEMS_FALLING);
    } else if (!gravity.isSettled()) {
        setInnerState(VERTICAL_DROP);
    } else {
        setInnerState(playing ? LICORICE : STABLE);
    }

    if (playing)
        ui_.updateGoal();
}

void Attempt::drop() {
    gravity.drop([this] { setInnerState(FINDING_MATCHES); });
}

void Attempt::addNewPieces() {
    gravity.addNewPieces();
    setInnerState(FINDING_MATCHES);
}

void Attempt::waitForEffects() {
    if (!specials.inProgress()) {
        pairs.liftSpentHorseshoe();
        setInnerState(VERTICAL_DROP);
    }
}

void Attempt::checkMovesAndTime() {
    // Animals come first: when one has reached the bottom the board falls again, and a loss is
    // judged only after that fall.
    if (gravity.checkAnimalsAtTheBottom()) {
        setInnerState(VERTICAL_DROP);
    } else if (ui_.isNotMoreMovesOrTime()) {
        levelEnd.levelLost();
    } else {
        swapper.forgetSwap();
        harvestsThisTurn_ = 0;
        setInnerState(SHUFFLE_BOARD);
    }
}

void Attempt::shuffle() {
    // SILENT keeps the tick from starting another shuffle in the next frame. The shuffled board
    // then goes through the drop and the match search like any other, and comes round to
    // SHUFFLE_BOARD to be checked for a move.
    setInnerState(SILENT);
    shuffler.shuffleBoard([this] { setInnerState(VERTICAL_DROP); });
}

} // namespace harvelle
