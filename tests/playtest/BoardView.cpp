/*
 * Copies the visible cells into plain values and works out from them which swaps would stand.
 * standingSwaps goes through the neighbouring pairs, stands judges each one, and where no special
 * piece settles the matter the swap is tried on a copy that is searched for runs. The live board
 * is read only in the constructor, so a view does not follow later changes.
 */
#include "playtest/BoardView.h"

#include "core/objects/Board.h"
#include "core/objects/Wheel.h"

namespace playtest {

using namespace harvelle;

namespace {

BoardView::Piece describe(Item& item) {
    using enum BoardView::Special;
    auto special = none;
    if (item.isSpecial())
        special = item.type() == ITEM_HORSESHOE ? horseshoe : as<Wheel>(&item) ? wheel : sparkling;
    return {item.type(), special, item.isMovable(), item.isAnimal(), item.isEgg(), item.touchable()};
}

} // namespace

BoardView::BoardView(const Board& board) {
    for (const Tile* tile : board.visibleTiles()) {
        spots_[tile->row() - Constants::FIRST_VISIBLE_ROW][tile->column()] = {
            tile->item() ? describe(*tile->item()) : Piece{}, tile->isDirty(), tile->isVerezBars(),
            !tile->isFree()};
    }
}

// Any cell may be asked for. Beyond the edge comes an empty spot whose piece cannot move, which
// lets the callers look at neighbours without checking borders.
const BoardView::Spot& BoardView::at(Cell cell) const {
    static const Spot NOTHING;
    const bool inside = cell.row >= 0 && cell.row < SIZE && cell.column >= 0 && cell.column < SIZE;
    return inside ? spots_[cell.row][cell.column] : NOTHING;
}

// Only the pieces change places; fences, covers and dirt stay with their cells. Both cells must
// lie inside the board, which stands ensures by turning down immovable pieces first.
BoardView BoardView::after(Swap swap) const {
    BoardView result = *this;
    std::swap(result.spots_[swap.from.row][swap.from.column].piece,
              result.spots_[swap.to.row][swap.to.column].piece);
    return result;
}

BoardView::Runs BoardView::runsThrough(Cell cell) const {
    const Piece& piece = at(cell).piece;
    // An empty cell must not get past this line: its type equals that of everything outside the
    // board, and the loops in run would never end.
    if (!piece.movable || piece.animal || piece.special == Special::horseshoe)
        return {};
    return {run(cell, 0, 1), run(cell, 1, 0)};
}

std::vector<Swap> BoardView::standingSwaps() const {
    std::vector<Swap> swaps;
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const Cell here{row, column};
            // Looking only right and down meets each pair once, as the left and upper neighbours
            // have already met this cell.
            for (const Cell there : {Cell{row, column + 1}, Cell{row + 1, column}}) {
                if (stands({here, there}))
                    swaps.push_back(at(here).piece.touchable ? Swap{here, there} : Swap{there, here});
            }
        }
    }
    return swaps;
}

bool BoardView::stands(Swap swap) const {
    const Piece& one = at(swap.from).piece;
    const Piece& two = at(swap.to).piece;
    if (!one.movable || !two.movable || at(swap.from).covered || at(swap.to).covered)
        return false;
    // Two specials stand without any run, whatever their kinds, so this precedes the stricter rule
    // for a single horseshoe.
    if (one.special != Special::none && two.special != Special::none)
        return true;
    if (one.special == Special::horseshoe || two.special == Special::horseshoe)
        return !one.egg && !one.animal && !two.egg && !two.animal;

    const BoardView swapped = after(swap);
    // Either piece may complete a run at its new place, so both ends are searched.
    return swapped.runsThrough(swap.from).any() || swapped.runsThrough(swap.to).any();
}

// Stretches from the cell both ways while the type stays the same, counting in steps relative to
// it. With equal pieces in columns 2 to 4 and the cell in column 3, first is -1 and last is 1; the
// difference of 2 makes a run of three. A pair has a difference of 1 and gives an empty list.
std::vector<Cell> BoardView::run(Cell cell, int down, int right) const {
    const auto step = [&](int steps) { return Cell{cell.row + steps * down, cell.column + steps * right}; };
    const auto equal = [&](int steps) { return at(step(steps)).piece.type == at(cell).piece.type; };
    // A fence stops the run at the neighbour that carries it. The starting cell's own fence is not
    // asked about.
    const auto joins = [&](int steps) { return equal(steps) && !at(step(steps)).fenced; };

    int first = 0;
    int last = 0;
    while (joins(first - 1))
        --first;
    while (joins(last + 1))
        ++last;
    if (down && equal(first - 1))
        --first; // a fenced piece may head a vertical run

    std::vector<Cell> cells;
    for (int steps = first; last - first >= 2 && steps <= last; ++steps)
        cells.push_back(step(steps));
    return cells;
}

} // namespace playtest
