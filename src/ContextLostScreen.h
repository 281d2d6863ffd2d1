#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// Covers the stage after a lost graphics context, and removes itself once the textures are back.
class ContextLostScreen : public BrisklaneSprite {
public:
    ContextLostScreen();
};

} // namespace harvelle
