#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The can that circles once around a point, pouring. It disposes of itself.
class WateringCan : public BrisklaneSprite {
public:
    explicit WateringCan(Point centre);
};

} // namespace harvelle
