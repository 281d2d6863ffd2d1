/*
 * Builds the cells of a level and keeps them twice, as a grid for access by row and column and as
 * a flat list for walks over the board. Pieces enter through put, which links piece and cell and
 * hands the piece to its layer. fitInto places the whole board by the box that shape finds around
 * its real cells.
 */
#include "core/objects/Board.h"

#include "core/objects/BoardRim.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

namespace {

constexpr int ROWS = Constants::SIZE_BOARD_ROWS;
constexpr int COLUMNS = Constants::SIZE_BOARD_COLS;
constexpr int HIDDEN_ROWS = Constants::FIRST_VISIBLE_ROW;

} // namespace

// The layers are added from back to front, so their order here decides what covers what. The
// overlay layer must exist before the cells, which are given it.
Board::Board(const Level& level)
    : ground_(add<Sprite>()), pieces_(add<Sprite>()), overlays_(add<BrisklaneSprite>()),
      effects_(add<BrisklaneSprite>()) {
    ground_.setTouchable(false);
    effects_.setTouchable(false);
    ground_.add<BoardRim>(level.mapTiles);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            tiles_[row][column] = &ground_.add<Tile>(row, column, level.mapTiles[row][column], overlays_);
            list_.push_back(tiles_[row][column]);
        }
    }
}

std::span<Tile* const> Board::visibleTiles() const {
    // The list runs row by row from the top, so the hidden rows are its beginning and can be cut
    // off in one piece.
    return allTiles().subspan(std::size_t{HIDDEN_ROWS} * COLUMNS);
}

std::vector<Tile*> Board::visibleColumn(int column) const {
    std::vector<Tile*> result;
    for (int row = HIDDEN_ROWS; row < ROWS; ++row)
        result.push_back(tiles_[row][column]);
    return result;
}

std::vector<Tile*> Board::neighbours(const Tile& tile) const {
    const int row = tile.row();
    const int column = tile.column();
    std::vector<Tile*> result{tileAt(row - 1, column), tileAt(row + 1, column), tileAt(row, column - 1),
                              tileAt(row, column + 1)};
    // tileAt gives null beyond the edge, so a corner cell is left with two neighbours.
    std::erase(result, nullptr);
    return result;
}

Tile& Board::randomTile() const {
    const int row = HIDDEN_ROWS + Util::random().below(ROWS - HIDDEN_ROWS);
    return *tiles_[row][Util::random().below(COLUMNS)];
}

Item& Board::put(std::shared_ptr<Item> item, Tile& tile) {
    // The old piece has to go before setItem, after which item() would name the new one.
    if (tile.item())
        tile.item()->discard();
    tile.setItem(item.get());
    item->setPosition(tile.position());
    item->setVisible(!tile.isHidden());
    // The cell was given a plain pointer; the layer takes over the shared one. The parameter is
    // empty after the move, so this comes last.
    return pieces_.addChild(std::move(item));
}

void Board::fitInto(const Rect& space) {
    constexpr double MARGIN = 1.1;
    const Rect shape = this->shape();
    const double fullWidth = localBounds().width;
    // A full width of 800 in a space of 660 gives 660 / 880 = 0.75. The height below can only
    // lower this further.
    double scale = space.width < fullWidth ? space.width / (fullWidth * MARGIN) : 1;
    // A board as tall as the strip shrinks the same way, so that its rim stays in sight above and below.
    if (space.height < shape.height * MARGIN)
        scale = std::min(scale, space.height / (shape.height * MARGIN));

    // Measured from the corner of a cell, where the cells' own positions are their centres.
    const Point centre = shape.center() + Point{0.5, 0.5} * Tile::getSize();
    setScale(scale);
    // The centre is in the board's own units, so it is scaled before it is taken from a point of
    // the outer space.
    setPosition(space.center() + (Point{45, 41.5} - centre) * scale);
}

Rect Board::shape() const {
    std::optional<Rect> box;
    for (const Tile* tile : visibleTiles()) {
        if (tile->type() != TILE_PASS_THROUGH)
            box = box ? box->united(tile->bounds()) : tile->bounds();
    }
    // A level of nothing but pass-through cells has no box, and the whole grid stands in for it.
    return box.value_or(localBounds());
}

Rect Board::localBounds() const {
    const double size = Tile::getSize();
    return {-size / 2, -size / 2, COLUMNS * size, ROWS * size};
}

} // namespace harvelle
