/*
 * Puts the question on a dialog board and hangs the costly answer on the OK button, while the
 * inherited close button leaves the lives alone.
 */
#include "core/ui/ingame/GameConfirmationBox.h"

#include "core/events/NavigationEvent.h"
#include "core/screens/InGame.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/HUD.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"

namespace harvelle {

GameConfirmationBox::GameConfirmationBox() : DialogBox("close_button_op1") {
    board().addLabel(Language::getString("QUIT_HEAD"), across(120, {688, 60}), Fonts::brown(40));
    board().addLabel(Language::getString("QUIT_DISC_LOOSE_A_LIFE"), across(200, {688, 220}), Fonts::pink(50));
    addOkButton(Language::getString("QUIT_OK"), 100, [this] { leave(); });
}

void GameConfirmationBox::leave() {
    // The level may have ended while the finger was down, and its result settles the lives.
    if (InGame::getInstance().attempt()->gameState() == GameState::OVER)
        return;

    playSound("click");
    // The life is taken before the screen changes. The event is sent from this box, so disposing
    // of it comes last.
    HUD::getHUDInstance().subLives(1);
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_WELCOME});
    dispose();
}

} // namespace harvelle
