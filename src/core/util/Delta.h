#pragma once

#include "platform/Time.h"

namespace harvelle {

/// The frame clock. Steps are fixed, so time spent in the background never counts as one long frame.
struct Delta {
    static constexpr platform::Seconds dt = platform::FRAME;
};

} // namespace harvelle
