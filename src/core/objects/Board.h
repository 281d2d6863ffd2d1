#pragma once

#include "core/entities/Level.h"
#include "core/objects/Item.h"
#include "core/objects/Tile.h"

#include <span>

namespace harvelle {

/// The cells of one level and the pieces on them. The cells are the authority on which piece stands where.
/// The upper nine rows are a store of pieces that wait to fall in; nothing that rests there is seen or
/// touched.
class Board : public Sprite {
public:
    explicit Board(const Level& level);

    const Grid<Tile*>& tiles() const { return tiles_; }

    /// Null outside the grid.
    Tile* tileAt(int row, int column) const {
        const bool inside = row >= 0 && row < Constants::SIZE_BOARD_ROWS && column >= 0 &&
                            column < Constants::SIZE_BOARD_COLS;
        return inside ? tiles_[row][column] : nullptr;
    }

    /// Null outside the grid and on a cell without a piece.
    Item* itemAt(int row, int column) const {
        const Tile* tile = tileAt(row, column);
        return tile ? tile->item() : nullptr;
    }

    /// Row by row from the top, gaps included.
    std::span<Tile* const> allTiles() const { return list_; }
    std::span<Tile* const> visibleTiles() const;
    std::span<Tile* const> row(int row) const { return tiles_[row]; }
    std::vector<Tile*> visibleColumn(int column) const;

    /// Above, below, left and right, as far as they are in the grid.
    std::vector<Tile*> neighbours(const Tile& tile) const;

    /// A visible cell, drawn with equal chances.
    Tile& randomTile() const;

    /// Stands a new piece on a cell. A piece that stood there is discarded.
    Item& put(std::shared_ptr<Item> item, Tile& tile);

    /// The layer of the pieces, and the one above them and their covers. Both are in the board's own space.
    Sprite& pieces() const { return pieces_; }
    BrisklaneSprite& effects() const { return effects_; }

    /// Centres the board's shape in `space`, scaled down if nine columns, or its rows with their rim, do not
    /// fit.
    void fitInto(const Rect& space);

    /// The box around the cells that make up the board's shape, in its own space.
    Rect shape() const;

    /// The whole grid, hidden rows and all.
    Rect localBounds() const override;

private:
    Sprite& ground_;
    Sprite& pieces_;
    BrisklaneSprite& overlays_;
    BrisklaneSprite& effects_;
    Grid<Tile*> tiles_{};
    std::vector<Tile*> list_;
};

} // namespace harvelle
