/*
 * Finds the sides where a cell with ground meets a place without any, and lays the rim pictures
 * along them. outerEdges works out the middle and rotation of each such side once, and the
 * constructor then goes over that list again for each layer of the wood.
 */
#include "core/objects/BoardRim.h"

#include "core/objects/Tile.h"

#include <numbers>

namespace harvelle {
namespace {

/// The widest first, so that where two sides meet no outline crosses the wood.
constexpr std::string_view LAYERS[] = {"board_rim_1", "board_rim_2", "board_rim_3"};

struct Side {
    int rowStep;
    int columnStep;
};

constexpr Side SIDES[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Hidden rows and places outside the grid count as having no ground, so the top visible row gets
// its edge, and callers may ask one step beyond the grid. The bounds are tested before the cell is
// read.
bool hasGround(const Grid<TileType>& cells, int row, int column) {
    const bool inSight = row >= Constants::FIRST_VISIBLE_ROW && row < Constants::SIZE_BOARD_ROWS &&
                         column >= 0 && column < Constants::SIZE_BOARD_COLS;
    return inSight && cells[row][column] != TILE_PASS_THROUGH && cells[row][column] != TILE_BLOCKED;
}

struct Edge {
    Point middle;
    double rotation;
};

std::vector<Edge> outerEdges(const Grid<TileType>& cells) {
    std::vector<Edge> edges;
    for (int row = 0; row < Constants::SIZE_BOARD_ROWS; ++row) {
        for (int column = 0; column < Constants::SIZE_BOARD_COLS; ++column) {
            for (const auto [rowStep, columnStep] : SIDES) {
                // An edge lies half a cell from the cell's centre. Open ground to the right of
                // column 4 puts it at 4.5 cell sizes, turned by a quarter; for a side above or
                // below, columnStep is 0 and the picture stays unturned.
                if (hasGround(cells, row, column) && !hasGround(cells, row + rowStep, column + columnStep))
                    edges.push_back({Point{column + columnStep * 0.5, row + rowStep * 0.5} * Tile::getSize(),
                                     columnStep * std::numbers::pi / 2});
            }
        }
    }
    return edges;
}

} // namespace

BoardRim::BoardRim(const Grid<TileType>& cells) {
    const std::vector<Edge> edges = outerEdges(cells);
    for (const std::string_view layer : LAYERS) {
        for (const Edge& edge : edges)
            addImage(layer, edge.middle, Anchor::center).setRotation(edge.rotation);
    }
}

} // namespace harvelle
