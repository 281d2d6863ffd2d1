/*
 * Keeps the state of a cell and its pictures in step. Ground and dirt are children of the cell,
 * while ice, fence and particle effects go into the overlay layer at the cell's position. State
 * changes pass through setType and setOverlay, which dispose of the old picture before they add a
 * new one.
 */
#include "core/objects/Tile.h"

#include "Assets.h"
#include "core/objects/Rock.h"
#include "core/particles/MudSpread.h"
#include "core/particles/VerezBarsParticle.h"
#include "core/util/SoundManager.h"

#include <cmath>
#include <utility>

namespace harvelle {

double Tile::getSize() {
    return std::floor(Assets::getTexture("tile").height());
}

Tile::Tile(int row, int column, TileType type, BrisklaneSprite& overlayLayer)
    : row_(row), column_(column), overlayLayer_(overlayLayer) {
    setPosition(Point{static_cast<double>(column), static_cast<double>(row)} * getSize());
    // The parameter is tested because type_ keeps its default until setType runs. The ground is
    // added first, so that dirt lies over it.
    if (!isHidden() && type != TILE_PASS_THROUGH && type != TILE_BLOCKED)
        addImage((row + column) % 2 == 0 ? "tile_odd" : "tile", {}, Anchor::center);
    setType(type);
}

void Tile::setItem(Item* item) {
    item_ = item;
    if (!item)
        return;

    item->setTile(this);
    // A piece fills the gap: the cell stops counting as empty from here on.
    if (type_ == TILE_EMPTY)
        setType(TILE_NORMAL);
    if (Rock* rock = type_ == TILE_BLOCKED ? as<Rock>(item) : nullptr)
        rock->hide();
}

void Tile::setChocolateLevel(int level) {
    chocolateLevel_ = level;
    candybars_ = false;
    // The picture numbers run against the levels: level 3 shows ice_cube_1, level 1 shows
    // ice_cube_3.
    setOverlay(level > 0 ? "ice_cube_" + std::to_string(FULL_ICE + 1 - level) : "");
}

void Tile::setCandybarsOn() {
    chocolateLevel_ = 0;
    candybars_ = true;
    setOverlay("verez_bars");
    // Made for the first fence and kept, so a later fence on this cell uses the same effect.
    if (!splinters_) {
        splinters_ = &overlayLayer_.add<VerezBarsParticle>();
        splinters_->setPosition(position());
    }
}

void Tile::freeOneLevel() {
    // Must come before setChocolateLevel, which clears candybars_. A fence has level 0, so the
    // maximum below keeps it at 0 and the cell ends up free.
    if (candybars_)
        splinters_->trigger();
    setChocolateLevel(std::max(0, chocolateLevel_ - 1));
}

void Tile::clean() {
    if (!isDirty())
        return;

    setType(type_ == TILE_DIRTY ? TILE_SEMI_DIRTY : TILE_NORMAL);
    if (!mud_) {
        mud_ = &overlayLayer_.add<MudSpread>();
        mud_->setPosition(position());
    }
    mud_->trigger();
    if (!SoundManager::getSoundInstance().soundIsPlaying("dirtyTile"))
        playSound("dirtyTile");
}

Rect Tile::localBounds() const {
    const double size = getSize();
    return Rect::around({}, {size, size});
}

void Tile::setType(TileType type) {
    type_ = type;
    if (dirt_)
        std::exchange(dirt_, nullptr)->dispose();
    if (isDirty())
        dirt_ = &addImage(type == TILE_DIRTY ? "tile_dirty" : "tile_semidirty", {}, Anchor::center);
}

void Tile::setOverlay(std::string_view picture) {
    if (overlay_)
        std::exchange(overlay_, nullptr)->dispose();
    if (!picture.empty())
        overlay_ = &overlayLayer_.addImage(picture, position(), Anchor::center);
}

} // namespace harvelle
