#pragma once

#include "core/Display.h"

#include <string>

namespace harvelle::SDKEvent {

inline constexpr EventType<> PLAY_BUTTON_HIT{"playbuttonhit-oh-yeah"};
inline constexpr EventType<> CLOSE_BUTTON_HIT{"closebuttonhit-oh-yeah"};

/// Sent on the node that asked for a page's address, with that address.
inline constexpr EventType<std::string> ADDRESS_READY{"TOM"};

} // namespace harvelle::SDKEvent
