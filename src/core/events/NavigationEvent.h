#pragma once

#include "display/Events.h"

#include <memory>

namespace harvelle {

struct Level;

enum ScreenId { SCREEN_WELCOME, SCREEN_PREGAME, SCREEN_INGAME, SCREEN_POSTGAME };

constexpr std::string_view screenName(ScreenId id) {
    constexpr std::string_view NAMES[] = {"welcome", "levelOverview", "play", "gameFinished"};
    return NAMES[id];
}

/// Asks the root to change screens, which it has done when the dispatch returns.
struct NavigationEvent {
    ScreenId id = SCREEN_WELCOME;
    std::shared_ptr<Level> level; ///< the level to play, or the one just played

    static constexpr display::EventType<NavigationEvent> CHANGE_SCREEN{"changeScreen"};
};

} // namespace harvelle
