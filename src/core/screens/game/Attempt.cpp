#include "core/screens/game/Attempt.h"

#include "core/screens/Tutorial/Tutorial.h"
#include "core/screens/game/PreGameBoosters.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"

#include <utility>

namespace harvelle {

namespace {

constexpr std::string_view TAG = "InGame";

/// The pieces grow in before the screen takes touches.
constexpr Seconds OPENING_TIME = 0.71s;

} // namespace

Attempt::Attempt(std::shared_ptr<Level> level, BrisklaneSprite& foreground)
    : level_(std::move(level)), board_(add<Board>(*level_)), foreground_(foreground),
      aboveBoard_(foreground.add<BrisklaneSprite>()) {
    aboveBoard_.setTouchable(false);
}

void Attempt::start() {
    GameUI& ui = GameUI::getInstance();
    ui.initLevel(level_, board_.tiles());
    board_.fitInto(ui.getSpaceRectangle());
    aboveBoard_.setPosition(board_.position());
    aboveBoard_.setScale(board_.scaleX());

    factory.generateItems();
    factory.generateOverlayTiles();
    doBoosterPreGame(*this);
    ui.timePanelStop();
    ui.boosterInitUI();
    ui.setMenuTouchable(true);
    introduce();
    ui.updateGoal();

    boosters.listen();
    levelEnd.listen();
    everyFrame([this] { onGameTick(); });
    parent()->setTouchable(false);
    delay(OPENING_TIME, [this] {
        parent()->setTouchable(true);
        if (gameState == GAME_IDLE)
            gameState = GAME_ON;
    });

    if (!shuffler.ensureMove())
        levelEnd.loseWithoutMoves();
}

void Attempt::setInnerState(InnerState state) {
    Log::d(TAG, "{} -> {}", getStateString(innerState_), getStateString(state));
    lastInnerState_ = std::exchange(innerState_, state);
}

void Attempt::letFall() {
    setInnerState(specials.inProgress() ? SPECIAL_ITEM_IN_PROGRESS : VERTICAL_DROP);
}

void Attempt::removeTutorial() {
    if (const auto tutorial = std::exchange(tutorial_, {}).lock()) {
        tutorial->animateOUT();
        GameUI::getInstance().setMenuTouchable(true);
    }
}

void Attempt::introduce() {
    if (level_->levelId > SharedUtil::loadLevelsDone())
        tutorial_ = showTutorial(level_->tutorial, foreground_, board_.tiles());
    if (tutorial_.expired())
        GameUI::getInstance().showGoalsPopUp();
}

void Attempt::onGameTick() {
    if (gamePaused)
        return;
    if (gameState == GAME_ON)
        stepMove();
    else if (gameState == GAME_SPECIAL && innerState_ == STABLE)
        levelEnd.stepBonus();
    else if (gameState == GAME_SPECIAL)
        stepCascade();
}

void Attempt::stepMove() {
    switch (innerState_) {
    case STABLE:
        possibleMoves.waitForPlayer();
        break;
    case SWAPPING:
        swapper.judgeWhenArrived();
        break;
    case LICORICE:
        licorice.spread();
        setInnerState(CHECK_FOR_GOALS);
        break;
    case CHECK_FOR_GOALS:
        if (!levelEnd.startBonusIfGoalMet())
            setInnerState(CHECK_FOR_MOVES_TIME);
        break;
    case CHECK_FOR_MOVES_TIME:
        checkMovesAndTime();
        break;
    case SHUFFLE_BOARD:
        if (possibleMoves.lookForPossibles())
            setInnerState(STABLE);
        else
            shuffler.shuffleBoard();
        break;
    default:
        stepCascade();
    }
}

void Attempt::stepCascade() {
    switch (innerState_) {
    case FINDING_MATCHES:
        findMatches();
        break;
    case VERTICAL_DROP:
        gravity.drop();
        break;
    case NEW_ITEMS_FALLING:
        gravity.addNewPieces();
        setInnerState(FINDING_MATCHES);
        break;
    case SPECIAL_ITEM_IN_PROGRESS:
        if (!specials.inProgress()) {
            pairs.liftSpentHorseshoe();
            setInnerState(VERTICAL_DROP);
        }
        break;
    default:
        break;
    }
}

void Attempt::findMatches() {
    const bool playing = gameState == GAME_ON;
    if (playing)
        gravity.startAfresh();

    if (const std::vector<Match> matches = lookForMatches(board_); !matches.empty()) {
        setInnerState(VERTICAL_DROP);
        harvest.resolve(matches);
        factory.noteCascade(++harvestsThisTurn_);
        gravity.refillTheEmptyHiddenTiles();
    } else if (lastInnerState_ == VERTICAL_DROP) {
        setInnerState(NEW_ITEMS_FALLING);
    } else if (!gravity.isSettled()) {
        setInnerState(VERTICAL_DROP);
    } else {
        setInnerState(playing ? LICORICE : STABLE);
    }

    if (playing)
        GameUI::getInstance().updateGoal();
}

void Attempt::checkMovesAndTime() {
    if (gravity.checkAnimalsAtTheBottom()) {
        setInnerState(VERTICAL_DROP);
    } else if (GameUI::getInstance().isNotMoreMovesOrTime()) {
        levelEnd.levelLost();
    } else {
        swapper.forgetSwap();
        harvestsThisTurn_ = 0;
        setInnerState(SHUFFLE_BOARD);
    }
}

} // namespace harvelle
