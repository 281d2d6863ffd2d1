#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// What the step `state` prints.
nlohmann::json stateOf(Driver& game);

} // namespace playtest
