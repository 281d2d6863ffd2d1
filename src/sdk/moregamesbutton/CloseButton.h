#pragma once

#include "Assets.h"
#include "sdk/SDKEvent.h"

namespace harvelle {

/// The more-games panel's red cross. It sends SDKEvent::CLOSE_BUTTON_HIT.
class CloseButton : public Button {
public:
    CloseButton()
        : Button(Assets::getTexture("bl_button_close_dialog"),
                 Assets::getTexture("bl_button_close_dialog_pressed")) {
        on(TRIGGERED, [this] { dispatch(SDKEvent::CLOSE_BUTTON_HIT); });
    }
};

} // namespace harvelle
