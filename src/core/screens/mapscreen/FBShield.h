#pragma once

#include "Assets.h"
#include "core/Display.h"

namespace harvelle {

/// The badge on a level button for a friend who has come this far. The game knows of no friends, so it hides.
class FBShield : public Image {
public:
    FBShield() : Image(Assets::getTexture("bg_level_fb")) { setVisible(false); }
};

} // namespace harvelle
