#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

class Horseshoe;
class Vegetable;
class Wheel;

/// The effects of two special pieces that were swapped with each other.
class SpecialPairs : public Concern {
public:
    explicit SpecialPairs(Attempt& attempt);

    /// `dragged` is the centre, unless only the other piece is a horseshoe. Neither fires its own effect.
    void trigger(Item& dragged, Item& other);

    /// For when the effects are over. A pair's horseshoe that none of them took ends its show above the
    /// board, so that its cell is filled with the others.
    void liftSpentHorseshoe();

private:
    void triggerDonutAndSparkling(Item& item);
    void triggerVerezBombAndSparkling(Horseshoe& ball, ItemType kind);
    void triggerVerezBombAndDonut(Horseshoe& ball, Wheel& donut);
    void triggerSuperVerezBomb(Horseshoe& ball);
    void doingWhiteFlash();

    void throwWheel(Point from, const std::shared_ptr<Vegetable>& target, int index);
    void spinAndExplode(Horseshoe& ball, Seconds time);

    /// The visible vegetables of a kind, in a random order.
    std::vector<std::shared_ptr<Vegetable>> vegetablesOf(ItemType kind) const;

    std::weak_ptr<Horseshoe> ball_;
    Callback endBigBomb_;
};

} // namespace harvelle
