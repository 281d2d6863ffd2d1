#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// Dims the stage and says that the game is paused. The game screen shows and hides it.
class PausedGameOverlay : public BrisklaneSprite {
public:
    PausedGameOverlay();

    void updateTexts();

private:
    TextField* label_ = nullptr;
};

} // namespace harvelle
