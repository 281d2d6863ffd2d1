/*
 * Picks the next swap for a simulated player. Every standing swap that touch can make gets a
 * worth, and the highest wins. For the greedy player an Appraisal applies the swap to a copy of
 * the view and adds up what is hit, made or brought nearer to the goal; for the random player the
 * worth is just a small random number. Nothing falls or refills in this estimate, so chains that
 * would follow are not counted.
 */
#include "playtest/Players.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace playtest {

using namespace harvelle;
using Special = BoardView::Special;

namespace {

constexpr int SIZE = BoardView::SIZE;

/// Worths are counted in plain vegetables.
constexpr double GOAL_HIT = 8;
constexpr double BLOCKER_HIT = 2;
constexpr double SPARKLING_MADE = 5;
constexpr double WHEEL_MADE = 7;
constexpr double HORSESHOE_MADE = 12;

template <class Visit>
void forEachCell(Visit visit) {
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column)
            visit(Cell{row, column});
    }
}

/// Estimates what one swap achieves before anything falls.
class Appraisal {
public:
    // `view_` is the board after the swap, so the dragged piece is found at `swap.to`. Two special
    // pieces combine, a horseshoe with a plain piece takes that piece's kind, and any other swap
    // is judged by the runs at both ends.
    Appraisal(const BoardView& view, Swap swap, Level::GoalType goal) : view_(view.after(swap)), goal_(goal) {
        const BoardView::Piece& dragged = view_.at(swap.to).piece;
        const BoardView::Piece& other = view_.at(swap.from).piece;
        if (dragged.special != Special::none && other.special != Special::none) {
            // The two pieces count as hit but do not fire by themselves, because combine() covers
            // their joint effect.
            hit(swap.from, false);
            hit(swap.to, false);
            combine(swap.to, dragged, other);
        } else if (dragged.special == Special::horseshoe || other.special == Special::horseshoe) {
            hitKind(dragged.special == Special::horseshoe ? other.type : dragged.type);
        } else {
            match(swap.to);
            match(swap.from);
        }

        // An animal that moves down a row earns 8 and one that moves up loses 8, whichever end of
        // the swap it was on. Sideways swaps and swaps of two animals give 0.
        if (goal == Level::FRUIT)
            worth_ += GOAL_HIT * (swap.to.row - swap.from.row) * (dragged.animal - other.animal);
    }

    double worth() const { return worth_; }

private:
    void match(Cell cell) {
        const auto [across, down] = view_.runsThrough(cell);
        const std::size_t longest = std::max(across.size(), down.size());
        const ItemType type = view_.at(cell).piece.type;
        if (longest == 0)
            return;
        // An egg in a run is worth a fixed amount and hits nothing: 1 without the praline goal,
        // otherwise 16 for ITEM_EGG and 40 for other types.
        if (view_.at(cell).piece.egg) {
            worth_ += goal_ != Level::PRALINE ? 1 : type == ITEM_EGG ? 2 * GOAL_HIT : 5 * GOAL_HIT;
            return;
        }

        // The cell where both runs cross is in each of them, but hit() counts it once.
        for (const auto* run : {&across, &down}) {
            for (const Cell each : *run)
                hit(each, true, run == &across);
        }
        if (type == ITEM_APPLE_COIN)
            return;
        // Crossing runs come first: they make a wheel however long they are. Otherwise a run of
        // four makes a sparkling piece, a longer one a horseshoe, and three make nothing.
        if (!across.empty() && !down.empty())
            worth_ += WHEEL_MADE;
        else if (longest > 3)
            worth_ += longest == 4 ? SPARKLING_MADE : HORSESHOE_MADE;
    }

    void combine(Cell centre, const BoardView::Piece& one, const BoardView::Piece& two) {
        const auto count = [&](Special special) {
            return (one.special == special) + (two.special == special);
        };
        if (count(Special::horseshoe) > 0) {
            // Either takes most of the board.
            hitArea(centre, SIZE, SIZE);
        } else if (count(Special::wheel) == 2) {
            // Two cells each way, a square of 5 by 5.
            hitArea(centre, 2, 2);
        } else {
            // The number of wheels sets the width: none gives one row and one column, one wheel
            // gives three of each. Cells where they cross count once.
            hitArea(centre, count(Special::wheel), SIZE);
            hitArea(centre, SIZE, count(Special::wheel));
        }
    }

    void hitKind(ItemType type) {
        forEachCell([&](Cell cell) {
            if (view_.at(cell).piece.type == type && !view_.at(cell).covered)
                hit(cell);
        });
    }

    // `rows` and `columns` are distances from the centre, so 0 means only its own line and SIZE
    // reaches every cell of the line.
    void hitArea(Cell centre, int rows, int columns) {
        forEachCell([&](Cell cell) {
            const bool inside =
                std::abs(cell.row - centre.row) <= rows && std::abs(cell.column - centre.column) <= columns;
            if (inside && !view_.at(cell).piece.egg)
                hit(cell);
        });
    }

    // Adds the worth of hitting a cell and passes the hit on to its neighbours and to the effect
    // of a special piece. `across` is the direction of the run, which decides whether a sparkling
    // piece clears its row or its column.
    void hit(Cell cell, bool fires = true, bool across = true) {
        const BoardView::Spot& spot = view_.at(cell);
        const BoardView::Piece& piece = spot.piece;
        // The exchange marks the cell and tells whether it was marked before. Besides counting a
        // cell once, this ends the recursion when special pieces set each other off. It stands
        // last, so the pieces excluded before it stay unmarked.
        if (piece.type == ITEM || piece.type == ITEM_ROCK || piece.animal ||
            std::exchange(hit_[cell.row][cell.column], true))
            return;
        // Such a cell takes the hit itself and passes nothing on. It is worth 8 as a goal, 4 as a
        // licorice monster outside that goal, and 2 otherwise.
        if (!piece.movable || spot.covered) {
            worth_ += isGoal(spot) || piece.type == ITEM_LICORICE_MONSTER
                          ? GOAL_HIT * (isGoal(spot) ? 1 : 0.5)
                          : BLOCKER_HIT;
            return;
        }

        worth_ += 1 + (isGoal(spot) ? GOAL_HIT : 0) + progressAt(cell);
        // A cleared piece also hits what is fenced or immovable beside it, but not ordinary
        // neighbours.
        for (const Cell near : {Cell{cell.row - 1, cell.column}, Cell{cell.row + 1, cell.column},
                                Cell{cell.row, cell.column - 1}, Cell{cell.row, cell.column + 1}}) {
            if (view_.at(near).fenced || !view_.at(near).piece.movable)
                hit(near);
        }
        if (fires && piece.special == Special::wheel)
            hitArea(cell, 1, 1);
        else if (fires && piece.special == Special::sparkling)
            hitArea(cell, across ? 0 : SIZE, across ? SIZE : 0);
    }

    /// What clearing a cell does for the goal pieces that it does not hit: those above it come down, and the
    /// pieces around the others change.
    double progressAt(Cell cell) const {
        double progress = 0.02 * cell.row; // low runs stir more
        double nearness = 0;
        forEachCell([&](Cell other) {
            const BoardView::Spot& spot = view_.at(other);
            const int sideways = std::abs(other.column - cell.column);
            // Each animal higher in the same column counts in full, since clearing below lets it
            // come down.
            if (goal_ == Level::FRUIT && spot.piece.animal && sideways == 0 && other.row < cell.row)
                progress += GOAL_HIT;
            else if (isGoal(spot) || (goal_ == Level::PRALINE && spot.piece.egg) ||
                     (goal_ == Level::FRUIT && spot.piece.animal))
                nearness = std::max(nearness, (other.row <= cell.row ? 1.5 : 0.75) / (1 + sideways));
        });
        return progress + nearness;
    }

    // Fruit and praline goals give false here: their pieces are valued in the constructor, match()
    // and progressAt().
    bool isGoal(const BoardView::Spot& spot) const {
        switch (goal_) {
        case Level::SLIME:
            return spot.dirty;
        case Level::LICORICE:
            return spot.piece.type == ITEM_LICORICE_MONSTER;
        case Level::FLOWER:
            return spot.piece.type == ITEM_FLOWER;
        case Level::COOKIE:
            return spot.piece.type == ITEM_PLANT_WITHERED;
        case Level::BONUS:
            return spot.piece.type == ITEM_APPLE_COIN;
        default:
            return false;
        }
    }

    BoardView view_;
    Level::GoalType goal_;
    std::array<std::array<bool, SIZE>, SIZE> hit_{};
    double worth_ = 0;
};

} // namespace

std::optional<Swap> chooseSwap(Player player, const BoardView& view, Level::GoalType goal,
                               platform::Random& random) {
    std::optional<Swap> best;
    double bestWorth = 0;
    for (const Swap swap : view.standingSwaps()) {
        if (!view.at(swap.from).piece.touchable)
            continue;
        // The random part is scaled to a hundredth, small beside the worth of a hit, so it mainly
        // decides between equal swaps.
        const double worth =
            0.01 * random.uniform() + (player == Player::greedy ? Appraisal(view, swap, goal).worth() : 0);
        // The first swap is taken whatever its worth, so a board whose swaps all score below zero
        // still gives one.
        if (!best || worth > bestWorth) {
            best = swap;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace playtest
