/*
 * Listens to the game's screen changes and leaves on each one except a change to the welcome
 * screen, provided it is still open.
 */
#include "core/ui/map/MapOfferBox.h"

#include "Game.h"

namespace harvelle {

MapOfferBox::MapOfferBox(std::string_view board, bool closeButton, Callback okFunction)
    : RopeBox(board, closeButton, std::move(okFunction)) {
    Game::getInstance().on(NavigationEvent::CHANGE_SCREEN, *this, [this](const NavigationEvent& event) {
        if (event.id != SCREEN_WELCOME && isOpen())
            animateOut(true);
    });
}

} // namespace harvelle
