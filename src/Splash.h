#pragma once

#include "core/Display.h"

namespace harvelle {

/// The splash picture, scaled evenly to cover the stage and centred on it.
class Splash : public Image {
public:
    Splash();
};

} // namespace harvelle
