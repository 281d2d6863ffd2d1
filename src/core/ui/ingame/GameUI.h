#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"
#include "support/Singleton.h"

namespace harvelle {

class BoosterInGame;
class BoostersPanel;
class GoalPanel;
class Item;
class Menu;
class MovesCounter;
class ScorePanel;
class Tile;
class TimePanel;

/// All that surrounds the board: the goal and the score on the left, the boosters and the menu on the right.
/// The board reaches them through this one object, and calls `initLevel` before anything else.
class GameUI : public BrisklaneSprite, public support::Singleton<GameUI> {
public:
    static constexpr int CONTINUE_MOVES = 5;
    static constexpr int CONTINUE_SECONDS = 20;

    GameUI();

    /// Sets up the level's panels; a timed level's clock starts to run. The pieces may be dealt afterwards.
    void initLevel(std::shared_ptr<const Level> level, const Grid<Tile*>& tiles);

    /// Ends the clock, the hits under way and the goals pop-up. Harmless without a level.
    void leaveLevel();
    void showGoalsPopUp();

    /// The strip between the two columns, where the board is drawn.
    Rect getSpaceRectangle() const;
    void setMenuTouchable(bool touchable);

    /// These do nothing on a timed level.
    void moveMade();
    void setMovesCounter(int value);
    void moreMoves(int moves = CONTINUE_MOVES) { setMovesCounter(moves); }

    /// These do nothing on a level with a move limit. `moreTime` starts a fresh count at once.
    void moreTime(int seconds = CONTINUE_SECONDS);
    void timePanelStart();
    void timePanelStop();

    bool isNotMoreMovesOrTime() const;

    /// Moves or seconds.
    int getTurnsLeft() const;

    /// What the turns left are worth at the end of the level. It stops the clock for good.
    int getCalculatedShootingStars();

    /// On a bonus level the score is the coins collected, whatever the value.
    void addScoreValue(int value);
    int getScore() const;

    /// Counts a piece that leaves a free cell.
    void checkForGoal(const Item& item);

    /// Whether the piece flies to the goal panel when it leaves.
    bool isCurrentGoal(const Item& item) const;
    Point getPositionOfGoalView() const;
    void updateGoal();
    bool checkGoalsAccomplishment();

    /// The hits still on their way to a boss land at once.
    void landHits();

    /// On a bonus level: the coins collected.
    int goalAmountLeft() const;

    /// Switches the watering can off when there is no flower to water.
    void setBoosterAvalibility();

    /// Both rebuild the booster column from the stored stocks; the first then looks for flowers.
    void boosterInitUI();
    void updateBooster();
    void boosterPanelTouchable(bool touchable);
    void resetBoosterPosition();

    /// Good until the column is rebuilt. Null for a booster without a button.
    BoosterInGame* getBoosterView(BoosterType type) const;

private:
    void offerBooster(BoosterType type);

    BoostersPanel* boostersPanel_ = nullptr;
    Menu* menu_ = nullptr;

    std::shared_ptr<const Level> level_;
    const Grid<Tile*>* tiles_ = nullptr;
    std::shared_ptr<GoalPanel> goalPanel_;
    std::shared_ptr<ScorePanel> scorePanel_;
    MovesCounter* movesCounter_ = nullptr; ///< the goal panel holds either this or the clock
    TimePanel* timePanel_ = nullptr;
    std::weak_ptr<Node> goalsPopUp_;
};

} // namespace harvelle
