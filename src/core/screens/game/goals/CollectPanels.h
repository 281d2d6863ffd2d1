#pragma once

#include "core/screens/game/goals/GoalPanel.h"

/// The goals that are counted from the pieces that leave the board.
namespace harvelle {

/// Points. The panel keeps a sum of its own, in which every harvested piece is worth the same.
class GoalPanelScore : public GoalPanel {
public:
    explicit GoalPanelScore(int amount);

    void checkItemForGoal(const Item& item) override;
    bool isCurrentGoal(const Item& item) const override;

    /// Negative once the goal is passed.
    int getAmountLeft() const override { return pointsLeft_; }

private:
    int pointsLeft_;
};

/// A number of pieces of one kind.
class CountDownPanel : public GoalPanel {
public:
    void checkItemForGoal(const Item& item) override;
    int getAmountLeft() const override { return piecesLeft_; }

protected:
    CountDownPanel(Level::GoalType type, int amount);

private:
    int piecesLeft_;
};

/// Hatched eggs.
class GoalPanelPraline : public CountDownPanel {
public:
    explicit GoalPanelPraline(int amount) : CountDownPanel(Level::PRALINE, amount) {}

    bool isCurrentGoal(const Item& item) const override;
};

/// Animals brought to the bottom row.
class GoalPanelFruit : public CountDownPanel {
public:
    explicit GoalPanelFruit(int amount) : CountDownPanel(Level::FRUIT, amount) {}

    bool isCurrentGoal(const Item& item) const override;
};

/// As many apple coins as the moves or the time allow. It cannot be failed.
class GoalPanelBonus : public GoalPanel {
public:
    GoalPanelBonus();

    void checkItemForGoal(const Item& item) override;
    bool isCurrentGoal(const Item& item) const override;
    bool goalAccomplished() override;

    /// The coins collected.
    int getAmountLeft() const override { return coins_; }

private:
    int coins_ = 0;
};

} // namespace harvelle
