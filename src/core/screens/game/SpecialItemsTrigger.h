#pragma once

#include "core/screens/game/Concern.h"
#include "core/screens/game/Hold.h"

namespace harvelle {

class Horseshoe;
class Vegetable;
class Wheel;

/// The effects of single special pieces. Each lists its targets when it starts, and the board stands still
/// until the last step of the last effect has run. A target that has left by the time of its step may still
/// score.
class SpecialItemsTrigger : public Concern {
public:
    using Targets = std::vector<std::shared_ptr<Item>>;

    explicit SpecialItemsTrigger(Attempt& attempt);

    bool inProgress() const { return holds_.any(); }

    /// Holds the board from now until the result has been called and has run `step`.
    [[nodiscard]] Callback holding(Callback step) { return holds_.holding(std::move(step)); }

    /// Holds whose work ended without having run, which left the board to go on without it.
    int abandonedHolds() const { return holds_.abandoned(); }
    void closeHolds() { holds_.close(); }

    /// Holds the board for a step that removes the target without points.
    Callback removing(std::shared_ptr<Item> target);

    /// Pulls in the square around the wheel, and then removes the wheel.
    void triggerDonut(Wheel& wheel, int radius);

    /// Sweeps the vegetable's row or column.
    void triggerSparkling(Vegetable& item, bool isHorizontal);
    void triggerSparklingAtRandom(Vegetable& item);

    /// Takes every piece of the type from the free cells. The horseshoe is hidden and its cell emptied; it is
    /// for the caller to get rid of it.
    void triggerVerezBomb(Horseshoe& item, ItemType type);

    /// The pieces on these cells that a wheel or a sweep takes: all but animals, eggs, rocks and `except`.
    static Targets targetsOn(std::span<Tile* const> tiles, const Item* except = nullptr);

    /// How long a sweep takes to travel along its line to the target.
    static Seconds sweepTime(Point from, const Item& target, bool isHorizontal);

private:
    Holds holds_;
};

} // namespace harvelle
