#pragma once

#include "core/Display.h"

namespace harvelle {

/// The pre-roll page's green button. It sends SDKEvent::PLAY_BUTTON_HIT.
class PlayButton : public Sprite {
public:
    PlayButton(Rect area, double textSize, Color color = 0x1CFF07);
};

} // namespace harvelle
