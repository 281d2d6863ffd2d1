/*
 * Frames the board with a goal column and a booster column, and passes the board's calls on to the
 * panels in them. Backgrounds, boosters and menu are built once, while initLevel makes new goal
 * and score panels and leaveLevel disposes of the old ones. Limits of moves and of time share one
 * path: a level sets either movesCounter_ or timePanel_, leaves the other null, and the methods
 * branch on that.
 */
#include "core/ui/ingame/GameUI.h"

#include "core/events/FarmEvents.h"
#include "core/objects/Flower.h"
#include "core/objects/Tile.h"
#include "core/screens/InGame.h"
#include "core/screens/game/Attempt.h"
#include "core/screens/game/goals/GoalPanel.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/ingame/BoostersPanel.h"
#include "core/ui/ingame/BossPrePanel.h"
#include "core/ui/ingame/GoalsPopUp.h"
#include "core/ui/ingame/HelpBox.h"
#include "core/ui/ingame/Menu.h"
#include "core/ui/ingame/MovesCounter.h"
#include "core/ui/ingame/ScorePanel.h"
#include "core/ui/ingame/TimePanel.h"
#include "core/ui/shop/BuyBoosterPopUp.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr int SECONDS_PER_SHOOTING_STAR = 5;

/// What is put there lies above a tutorial, below the result, and goes with the level.
Sprite& foreground() {
    return InGame::getInstance().attempt()->foreground();
}

// A tile without an item counts as no flower, since dynamic_cast turns null into null. The tiles
// themselves are not checked, so every cell of the grid must hold one.
bool hasFlower(const Grid<Tile*>& tiles) {
    for (const auto& row : tiles) {
        for (const Tile* tile : row) {
            if (dynamic_cast<const Flower*>(tile->item()))
                return true;
        }
    }
    return false;
}

} // namespace

GameUI::GameUI() : Singleton("This ist class (InGameUI) is a singelton!") {
    const Rect stage = Util::stageRect();
    addImage("ingame_bg_left").setTouchable(false);
    addImage("ingame_bg_right", stage.at(Anchor::topRight), Anchor::topRight).setTouchable(false);
    boostersPanel_ = &add<BoostersPanel>([this](BoosterType type) { offerBooster(type); });
    boostersPanel_->setPosition({stage.width - 140, 50});
    menu_ = &add<Menu>();
    menu_->setY(stage.height - menu_->height() - 22);
    on(FarmEvents::SHOW_HELP, [] { foreground().add<HelpBox>(); });
}

// The level is shared, but of the grid only the address is kept, so it must stay alive and in
// place for as long as setBoosterAvalibility may be called.
void GameUI::initLevel(std::shared_ptr<const Level> level, const Grid<Tile*>& tiles) {
    leaveLevel();
    level_ = std::move(level);
    tiles_ = &tiles;

    goalPanel_ = GoalPanel::create(*level_, tiles);
    addChild(goalPanel_).setPosition({20, 40});
    movesCounter_ = level_->isTimed() ? nullptr : &goalPanel_->add<MovesCounter>(level_->maxMoves);
    timePanel_ = level_->isTimed() ? &goalPanel_->add<TimePanel>(level_->clockSeconds()) : nullptr;

    scorePanel_ = std::make_shared<ScorePanel>(level_->starsScore);
    addChild(scorePanel_).setPosition({20, goalPanel_->bounds().bottom() + 14});

    // The column outlives the level, so a lock left over from the last one is lifted here.
    boosterPanelTouchable(true);
    if (level_->isBossLevel())
        foreground().add<BossPrePanel>();
}

// Before the first initLevel the panels are null, which the check on level_ guards against.
void GameUI::leaveLevel() {
    if (!level_)
        return;
    goalPanel_->dispose();
    scorePanel_->dispose();
    // The pop-up goes by itself after a while, so it is held weakly and may be gone already.
    if (const auto popUp = goalsPopUp_.lock())
        popUp->dispose();
}

void GameUI::showGoalsPopUp() {
    goalsPopUp_ = share(add<GoalsPopUp>(*level_));
}

void GameUI::offerBooster(BoosterType type) {
    Node& offer = foreground().addChild(std::make_shared<BuyBoosterPopUp>(type));
    offer.on(FarmEvents::BOOSTER_PURCHASED, [this] { updateBooster(); });
}

// With the goal panel ending at 240 and the boosters resting at 830, the strip starts at 240 and
// is 590 wide.
Rect GameUI::getSpaceRectangle() const {
    const double left = goalPanel_->bounds().right();
    const double right = boostersPanel_->x() + BoosterInGame::RESTING_X;
    return {left, 0, right - left, Constants::STAGE_HEIGHT};
}

void GameUI::setMenuTouchable(bool touchable) {
    menu_->setTouchable(touchable);
}

void GameUI::moveMade() {
    if (movesCounter_)
        movesCounter_->setCounter(movesCounter_->counter() - 1);
}

void GameUI::setMovesCounter(int value) {
    if (movesCounter_)
        movesCounter_->setCounter(value);
}

void GameUI::moreTime(int seconds) {
    if (timePanel_)
        timePanel_->initialize(seconds);
}

void GameUI::timePanelStart() {
    if (timePanel_)
        timePanel_->start();
}

void GameUI::timePanelStop() {
    if (timePanel_)
        timePanel_->stop();
}

bool GameUI::isNotMoreMovesOrTime() const {
    return getTurnsLeft() == 0;
}

// Without a moves counter the clock is used unchecked, so a level must have been set up before.
int GameUI::getTurnsLeft() const {
    return movesCounter_ ? movesCounter_->counter() : timePanel_->getRestTimeinSeconds();
}

// Each move left gives one star. On a timed level the clock is stopped before it is read, and a
// started group of five seconds is dropped: 17 seconds give 3 stars.
int GameUI::getCalculatedShootingStars() {
    if (movesCounter_)
        return movesCounter_->counter();
    timePanel_->superStop();
    return timePanel_->getRestTimeinSeconds() / SECONDS_PER_SHOOTING_STAR;
}

void GameUI::addScoreValue(int value) {
    scorePanel_->setScoreValue(level_->isBonusLevel() ? goalAmountLeft() : getScore() + value);
}

int GameUI::getScore() const {
    return scorePanel_->getScore();
}

void GameUI::checkForGoal(const Item& item) {
    goalPanel_->checkItemForGoal(item);
}

bool GameUI::isCurrentGoal(const Item& item) const {
    return goalPanel_->isCurrentGoal(item);
}

Point GameUI::getPositionOfGoalView() const {
    return goalPanel_->bounds().center();
}

void GameUI::updateGoal() {
    goalPanel_->updateGoalsCount();
}

bool GameUI::checkGoalsAccomplishment() {
    return goalPanel_->goalAccomplished();
}

void GameUI::landHits() {
    goalPanel_->landHits();
}

int GameUI::goalAmountLeft() const {
    return goalPanel_->getAmountLeft();
}

// This can only switch the can off. Switching it on again takes a rebuilt column, which is why
// boosterInitUI calls updateBooster first.
void GameUI::setBoosterAvalibility() {
    BoosterInGame* wateringCan = getBoosterView(BOOSTER_WATERING_CAN);
    if (wateringCan && !hasFlower(*tiles_))
        wateringCan->setOff();
}

void GameUI::boosterInitUI() {
    updateBooster();
    setBoosterAvalibility();
}

void GameUI::updateBooster() {
    boostersPanel_->initUI();
}

void GameUI::boosterPanelTouchable(bool touchable) {
    boostersPanel_->setTouchable(touchable);
}

void GameUI::resetBoosterPosition() {
    boostersPanel_->resetBoostersPos();
}

BoosterInGame* GameUI::getBoosterView(BoosterType type) const {
    return boostersPanel_->getBoosterView(type);
}

} // namespace harvelle
