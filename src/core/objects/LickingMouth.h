#pragma once

#include "core/Display.h"

namespace harvelle {

/// The swing of the sickle, about the end of its handle. It disposes of itself.
class LickingMouth : public Sprite {
public:
    LickingMouth();
};

} // namespace harvelle
