#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class Item;
class MudSpread;
class VerezBarsParticle;

/// One cell of the board: its ground, its dirt, the piece on it, and the ice or fence that locks that piece.
/// Its position is its centre. Cells of the hidden rows show nothing.
class Tile : public BrisklaneSprite {
public:
    static constexpr int FULL_ICE = 3;

    /// The side of a cell, in the board's units.
    static double getSize();

    /// `overlayLayer` lies above the pieces, in the same space as the cell.
    Tile(int row, int column, TileType type, BrisklaneSprite& overlayLayer);

    int row() const { return row_; }
    int column() const { return column_; }
    TileType type() const { return type_; }
    bool isHidden() const { return row_ < Constants::FIRST_VISIBLE_ROW; }

    /// A gap in the board's shape.
    bool isEmpty() const { return type_ == TILE_PASS_THROUGH || type_ == TILE_EMPTY; }
    bool isDirty() const { return type_ == TILE_DIRTY || type_ == TILE_SEMI_DIRTY; }

    Item* item() const { return item_; }

    /// The new piece learns its cell. Nothing moves on screen, and the former piece is not told.
    void setItem(Item* item);

    /// Neither ice nor a fence.
    bool isFree() const { return !candybars_ && chocolateLevel_ == 0; }
    bool isVerezBars() const { return candybars_; }

    /// The hits that the ice still takes.
    int chocolateLevel() const { return chocolateLevel_; }

    /// Ice and fence replace each other.
    void setChocolateLevel(int level);
    void setCandybarsOn();

    /// Breaks the fence, or takes one level off the ice.
    void freeOneLevel();

    /// Takes one layer of dirt off, if there is any.
    void clean();

    Rect localBounds() const override;

private:
    void setType(TileType type);
    void setOverlay(std::string_view picture);

    int row_;
    int column_;
    TileType type_ = TILE_PASS_THROUGH;
    Item* item_ = nullptr;
    int chocolateLevel_ = 0;
    bool candybars_ = false;
    BrisklaneSprite& overlayLayer_;
    Image* overlay_ = nullptr;
    Image* dirt_ = nullptr;
    MudSpread* mud_ = nullptr;
    VerezBarsParticle* splinters_ = nullptr;
};

} // namespace harvelle
