#pragma once

#include "core/ui/ingame/DialogBox.h"

namespace harvelle {

/// Asks whether to give the level up. Leaving takes a life and returns to the map; closing sends RESUME_GAME.
class GameConfirmationBox : public DialogBox {
public:
    GameConfirmationBox();

private:
    void leave();
};

} // namespace harvelle
