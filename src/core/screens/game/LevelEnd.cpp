/*
 * Leads a level from its last moves to the result and, after a loss, back into play. A met goal
 * turns what is left into shooting stars; `stepBonus` then shoots them in waves, one per call,
 * until the count is zero and the win is announced. Both losing paths pass through `winsAtLast`
 * first. Wins and losses meet in `endGame`, which stops the level and sets `gameLost_` for the
 * delayed `gameOver`.
 */
#include "core/screens/game/LevelEnd.h"

#include "core/events/FarmEvents.h"
#include "core/events/NavigationEvent.h"
#include "core/objects/Vegetable.h"
#include "core/particles/ShootingStar.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/ingame/ShoutOut.h"
#include "core/ui/result/GameOverContainer.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"

#include <algorithm>

namespace harvelle {

namespace {

constexpr Seconds RESULT_WAIT = 0.2s;

} // namespace

void LevelEnd::listen() {
    attempt_.foreground().on(FarmEvents::CONTINUE_PLAYING, attempt_, [this] { onContinue(); });
}

bool LevelEnd::startBonusIfGoalMet() {
    GameUI& ui = attempt_.ui();
    if (!ui.checkGoalsAccomplishment())
        return false;
    // Stored before the bonus, whose waves overwrite the moves counter with the stars still to
    // come.
    Constants::TURNS_LEFT = ui.getTurnsLeft();
    endGameSpecial();
    return true;
}

void LevelEnd::endGameSpecial() {
    GameUI& ui = attempt_.ui();
    if (!ui.isNotMoreMovesOrTime())
        ShoutOut::announce(Language::getString("BONUS_MODE"), 1s);
    shootingstarsCount_ = ui.getCalculatedShootingStars();
    attempt_.startBonus();
}

bool LevelEnd::stepBonus() {
    // A bonus that starts with no stars goes straight to the win.
    if (shootingstarsCount_ > 0)
        return crossSpecial();

    ShoutOut::announce(Language::getString("LEVEL_SUCCESS"), 2s, Constants::YELLOW, ShoutOut::TOP);
    endGame(false, RESULT_WAIT);
    return false;
}

void LevelEnd::levelLost() {
    if (!winsAtLast())
        endGame(true, RESULT_WAIT);
}

bool LevelEnd::winsAtLast() {
    attempt_.ui().landHits();
    return startBonusIfGoalMet();
}

void LevelEnd::loseWithoutMoves() {
    if (winsAtLast())
        return;
    attempt_.keepStill();
    if (attempt_.licorice.isOnBoard())
        attempt_.licorice.deadByLicorice([this] { endGame(true, 0s); });
    else
        endGame(true, 0s);
}

bool LevelEnd::crossSpecial() {
    // Seven stars make waves of 3, 3 and 1, and the counter shows 4, 1 and 0.
    const int count = std::min(shootingstarsCount_, STARS_PER_WAVE);
    // The stars are spent before targets are drawn, so a wave that finds too few still lowers the
    // count.
    shootingstarsCount_ -= count;
    attempt_.ui().setMovesCounter(shootingstarsCount_);
    attempt_.removal.resetFlights();

    const std::vector<const Tile*> targets = drawTargets(count);
    if (targets.empty())
        return false;

    for (int i = 0; i < count; ++i) {
        // Made on first use and shot again in later waves.
        if (!shootingStars_[i])
            shootingStars_[i] = &attempt_.add<ShootingStar>();
        shootingStars_[i]->shoot(targets[i]->localToGlobal({}));
    }
    attempt_.delay(1.5s, [this, targets] {
        for (const Tile* target : targets)
            attempt_.removal.removeEntireRowAndColumn(*target);
    });
    return true;
}

std::vector<const Tile*> LevelEnd::drawTargets(int count) const {
    constexpr int MOST_DRAWS = 100;
    std::vector<const Tile*> targets;
    // The limit ends the search on a board with few vegetables. If three are wanted and only two
    // turn up in 100 draws, the result is empty, so the caller gets exactly `count` cells or none.
    for (int draws = 0; draws < MOST_DRAWS; ++draws) {
        const Tile& tile = board_.randomTile();
        if (as<Vegetable>(tile.item()) && std::ranges::find(targets, &tile) == targets.end())
            targets.push_back(&tile);
        if (std::ssize(targets) == count)
            return targets;
    }
    return {};
}

void LevelEnd::endGame(bool lost, Seconds untilResult) {
    GameUI& ui = attempt_.ui();
    gameLost_ = lost;
    if (lost)
        Constants::GOALS_LEFT = ui.goalAmountLeft();
    ui.timePanelStop();
    // The result covers the menu, but a finger may already be down on it.
    ui.setMenuTouchable(false);
    attempt_.endLevel();
    attempt_.delay(untilResult, [this] { gameOver(); });
}

void LevelEnd::gameOver() {
    const std::shared_ptr<Level>& level = attempt_.level();
    level->isLevelCleared = !gameLost_;
    level->score = attempt_.ui().getScore();
    // An overrun board goes straight to the post-game screen, so no offer to play on is made.
    if (attempt_.licorice.isDeadByLicorice())
        return attempt_.dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_POSTGAME, level});

    // Kept for a second loss after a continue.
    if (!gameOverContainer_)
        gameOverContainer_ = &attempt_.foreground().add<GameOverContainer>(level);
    // A won level does not reach `ensureMove`, as `gameLost_` is tested first.
    gameOverContainer_->bringToFront();
    // Playing on costs apples, so it is offered only with a move to play.
    gameOverContainer_->initialize(gameLost_ && attempt_.shuffler.ensureMove());
}

void LevelEnd::onContinue() {
    GameUI& ui = attempt_.ui();
    playMusic("mainGame");
    ui.updateBooster();
    ui.setMenuTouchable(true);
    if (attempt_.level()->isTimed())
        ui.moreTime();
    else
        ui.moreMoves();
    attempt_.playOn();
}

} // namespace harvelle
