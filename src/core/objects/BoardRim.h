#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The wooden edge that sets a board off from the map behind it. It lies under the cells.
class BoardRim : public BrisklaneSprite {
public:
    explicit BoardRim(const Grid<TileType>& cells);
};

} // namespace harvelle
