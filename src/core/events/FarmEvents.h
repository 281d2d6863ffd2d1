#pragma once

#include "display/Events.h"

/// The events without parameters that rise from a box or menu to its screen.
namespace harvelle::FarmEvents {

inline constexpr display::EventType<> CONTINUE_PLAYING{"continue_playing"};
inline constexpr display::EventType<> LEAVE_LEVEL{"leavelevel"};
inline constexpr display::EventType<> SHOW_HELP{"helpBox"};
inline constexpr display::EventType<> RESUME_GAME{"resumeGame"};
inline constexpr display::EventType<> ROPE_BOX_REMOVED{"rope_box_removed"};
inline constexpr display::EventType<> BOOSTER_PURCHASED{"booster_purchased"};
inline constexpr display::EventType<> LICORICE_MONSTER{"licorice_monster"};

} // namespace harvelle::FarmEvents
