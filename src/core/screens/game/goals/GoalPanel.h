#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class Item;
class Tile;

/// The box that shows a level's goal and keeps its count. There is one kind for each goal type.
class GoalPanel : public BrisklaneSprite {
public:
    /// The strip at the foot of the box that is kept free for the move counter or the clock.
    static constexpr Rect FOOT{26, 310, 188, 48};

    /// The panel of the level's goal type. The grid must outlive its use, and may get its pieces later.
    static std::shared_ptr<GoalPanel> create(const Level& level, const Grid<Tile*>& tiles);

    /// Counts a piece that leaves a free cell, if it matters.
    virtual void checkItemForGoal(const Item& item) = 0;

    /// Shows the amount left.
    virtual void updateGoalsCount();

    /// Whether the piece flies to the panel when it leaves.
    virtual bool isCurrentGoal(const Item& item) const = 0;
    virtual bool goalAccomplished();
    virtual int getAmountLeft() const = 0;

    /// Counts at once what is still on its way to the panel.
    virtual void landHits() {}

    /// The box alone, whatever sticks out of it.
    Rect localBounds() const override { return box_; }

protected:
    explicit GoalPanel(Level::GoalType type);

    /// The goal's icon with the number under it.
    void addIconAndNumber(int number);

private:
    Level::GoalType type_;
    Rect box_;
    TextField* number_ = nullptr;
};

} // namespace harvelle
