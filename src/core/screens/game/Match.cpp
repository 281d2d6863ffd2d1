/*
 * Finds the runs of three or more equal pieces in the visible rows. `lookForMatches` collects the
 * vertical runs first and then the horizontal ones, because `joinCrossingRun` merges a horizontal
 * run with a vertical one already in the list. The cells come out top to bottom or left to right,
 * with the vertical remainder last in a mixed run.
 */
#include "core/screens/game/Match.h"

#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

namespace {

constexpr int SHORTEST_RUN = 3;

/// The number of equal pieces in a line from this cell on.
int runLength(const Board& board, int row, int column, int down, int right) {
    const Item* first = board.itemAt(row, column);
    // The head of a vertical run may stand behind a fence; that is how a fence is broken from below.
    if (!first || first->type() == ITEM_HORSESHOE || (right && !Util::isMatchableItem(first)))
        return 1;

    for (int length = 1;; ++length) {
        // Counting on past the edge relies on `itemAt` giving null there.
        const Item* next = board.itemAt(row + length * down, column + length * right);
        if (!next || next->type() != first->type() || !Util::isMatchableItem(next))
            return length;
    }
}

void joinCrossingRun(Match& horizontal, std::vector<Match>& matches) {
    const auto inRow = [&](const Tile* tile) { return horizontal.contains(tile); };
    // Only the leftmost crossing column is joined. Another one stays in the list as its own run
    // and shares a cell with this one.
    const auto vertical = std::ranges::find_if(matches, [&](const Match& match) {
        return match.type == Match::VERTICAL && std::ranges::any_of(match.elements, inRow);
    });
    if (vertical == matches.end())
        return;

    // The shared cell is dropped from the column so that it is listed once: 3 + 3 cells give 5.
    std::erase_if(vertical->elements, inRow);
    horizontal.elements.insert(horizontal.elements.end(), vertical->elements.begin(),
                               vertical->elements.end());
    horizontal.type = Match::MIXED;
    matches.erase(vertical);
}

} // namespace

bool Match::contains(const Tile* tile) const {
    return std::ranges::find(elements, tile) != elements.end();
}

std::vector<Match> lookForMatches(const Board& board) {
    std::vector<Match> matches;
    for (int column = 0; column < Constants::SIZE_BOARD_COLS; ++column) {
        for (int row = Constants::FIRST_VISIBLE_ROW; row < Constants::SIZE_BOARD_ROWS; ++row) {
            const int length = runLength(board, row, column, 1, 0);
            if (length < SHORTEST_RUN)
                continue;
            Match& match = matches.emplace_back(Match{Match::VERTICAL, {}});
            for (int i = 0; i < length; ++i)
                match.elements.push_back(board.tileAt(row + i, column));
            // The loop adds the last step, so a run of four from row 5 goes on at row 9 and is not
            // found again as a run of three.
            row += length - 1;
        }
    }

    for (int row = Constants::FIRST_VISIBLE_ROW; row < Constants::SIZE_BOARD_ROWS; ++row) {
        for (int column = 0; column < Constants::SIZE_BOARD_COLS; ++column) {
            const int length = runLength(board, row, column, 0, 1);
            if (length < SHORTEST_RUN)
                continue;
            const auto run = board.row(row).subspan(column, length);
            Match match{Match::HORIZONTAL, {run.begin(), run.end()}};
            joinCrossingRun(match, matches);
            matches.push_back(std::move(match));
            column += length - 1;
        }
    }
    return matches;
}

} // namespace harvelle
