#pragma once

#include "platform/Time.h"

namespace platform::desktop {

/// Turns the time between two pictures into whole steps of FRAME.
class FramePacer {
public:
    /// The most steps between two pictures. After a longer stall the game goes on rather than races.
    static constexpr int MAX_STEPS = 6;

    struct Due {
        int steps = 0;
        Seconds dropped{}; ///< time that gets no steps
    };

    Due advance(Seconds elapsed);

    /// How long until the next step is due.
    Seconds untilNextStep() const { return FRAME - owed_; }

private:
    Seconds owed_{};
};

} // namespace platform::desktop
