#pragma once

#include "core/screens/game/goals/GoalPanel.h"

/// The goals that are met when something has gone from all the visible cells.
namespace harvelle {

class BoardCountPanel : public GoalPanel {
public:
    void checkItemForGoal(const Item&) override {}
    bool isCurrentGoal(const Item&) const override { return false; }
    int getAmountLeft() const override;

protected:
    BoardCountPanel(Level::GoalType type, const Grid<Tile*>& tiles);

private:
    virtual bool counts(const Tile& tile) const = 0;

    const Grid<Tile*>& tiles_;
};

class GoalPanelLicorice : public BoardCountPanel {
public:
    explicit GoalPanelLicorice(const Grid<Tile*>& tiles) : BoardCountPanel(Level::LICORICE, tiles) {}

private:
    bool counts(const Tile& tile) const override;
};

/// Dirty and half-dirty cells.
class GoalPanelSlime : public BoardCountPanel {
public:
    explicit GoalPanelSlime(const Grid<Tile*>& tiles) : BoardCountPanel(Level::SLIME, tiles) {}

private:
    bool counts(const Tile& tile) const override;
};

/// Flowers at any stage.
class GoalPanelFlower : public BoardCountPanel {
public:
    explicit GoalPanelFlower(const Grid<Tile*>& tiles) : BoardCountPanel(Level::FLOWER, tiles) {}

    bool isCurrentGoal(const Item& item) const override;

private:
    bool counts(const Tile& tile) const override;
};

/// Withered plants, and those that have turned green.
class GoalPanelCookie : public BoardCountPanel {
public:
    explicit GoalPanelCookie(const Grid<Tile*>& tiles) : BoardCountPanel(Level::COOKIE, tiles) {}

    bool isCurrentGoal(const Item& item) const override;

private:
    bool counts(const Tile& tile) const override;
};

} // namespace harvelle
