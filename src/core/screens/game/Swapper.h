#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// Turns touches on pieces into swaps, and decides whether a swap stands.
class Swapper : public Concern {
public:
    explicit Swapper(Attempt& attempt);

    /// Whether the player can move the piece: by its kind, on a free cell, and not in the hidden rows.
    static bool isInReach(const Item* item);

    /// A horseshoe has no use for an egg or an animal.
    static bool refuses(const Item& one, const Item& two);

    /// What became of a swap.
    enum class Verdict {
        MOVING,  ///< the pieces are still on their way
        RUN,     ///< a run is to be harvested
        FIRED,   ///< special pieces have fired
        REFUSED, ///< the pieces are on their way back
    };

    /// Once the two pieces have changed places, counts the move and sets it going, or swaps them back.
    Verdict judgeWhenArrived();

    /// Whether it is one of the two pieces of the move that is being played out.
    bool wasSwapped(const Item* item) const {
        return item && (item == dragged_.get() || item == other_.get());
    }
    void forgetSwap();

private:
    void touchHandlerItems(const Touch& touch);
    void touchHandlerSwapping(const Touch& touch, Item& item);
    Item* swipedTowards(const Tile& from, Point swipe) const;
    void swapItems(Item& one, Item& two);

    /// Refused if the swap achieves nothing.
    Verdict play(Item& one, Item& two);

    std::shared_ptr<Item> touched_; ///< held so that the pool does not reuse it under the finger
    std::optional<Point> firstTouch_;
    std::shared_ptr<Item> dragged_;
    std::shared_ptr<Item> other_;
    Task motion_;
    bool clockStarted_ = false;
};

} // namespace harvelle
