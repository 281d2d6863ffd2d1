#pragma once

#include "Constants.h"
#include "display/Events.h"

namespace harvelle {

struct TractorRow {
    int row = 0;
};

struct BoosterEvent {
    BoosterType type = BOOSTER_SICKLE;

    /// The player picked a booster from the column, or put it back.
    static constexpr display::EventType<BoosterEvent> BOOSTER_ON{"boosterOn"};
    static constexpr display::EventType<BoosterEvent> BOOSTER_OFF{"boosterOff"};
    static constexpr display::EventType<TractorRow> TRACTOR_TRIGGERED{"tractorTriggered"};
};

} // namespace harvelle
