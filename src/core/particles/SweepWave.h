#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The streak that shoots along a row or a column in a vegetable's colour. It disposes of itself.
class SweepWave : public BrisklaneSprite {
public:
    enum Width { NARROW, WIDE }; ///< one line, or three

    SweepWave(ItemType kind, bool isHorizontal, Width width);
};

} // namespace harvelle
