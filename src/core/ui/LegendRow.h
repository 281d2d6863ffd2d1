#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// One line of a box that explains boosters: a picture and its description on a plate, around the origin.
class LegendRow : public BrisklaneSprite {
public:
    LegendRow(std::string_view picture, std::string description);
};

} // namespace harvelle
