#pragma once

#include "core/Display.h"

namespace harvelle {

/// The HUD's switch for effects and music together.
class SoundButton : public Button {
public:
    SoundButton();

    /// Shows whether the effects are muted.
    void checkSound();
};

} // namespace harvelle
