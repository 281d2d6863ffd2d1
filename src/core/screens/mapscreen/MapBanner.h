#pragma once

#include "core/Display.h"

namespace harvelle {

/// Shows the ad banner while the player is on the map with no pop-up open, for as long as ads are on.
class MapBanner : private Owner {
public:
    MapBanner();

private:
    void update();

    bool shown_ = false;
};

} // namespace harvelle
