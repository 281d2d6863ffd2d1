/*
 * Declares a clock backed by the system's time, and the conversion from tm behind its localTime().
 */
#pragma once

#include "platform/Time.h"

#include <ctime>

namespace platform::desktop {

class SystemClock : public Clock {
public:
    std::chrono::milliseconds sinceEpoch() const override;
    LocalTime localTime() const override;
};

LocalTime toLocalTime(const std::tm& time);

} // namespace platform::desktop
