#pragma once

#include <chrono>

namespace platform {

using Seconds = std::chrono::duration<double>;

/// The game advances in steps of this length, whatever the screen's refresh rate.
inline constexpr Seconds FRAME{1.0 / 60};

struct LocalTime {
    int year = 1970;
    int month = 1;   ///< 1 to 12
    int day = 1;     ///< 1 to 31
    int weekday = 4; ///< 0 for Sunday to 6 for Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The calendar clock. The player can set it, so it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds sinceEpoch() const = 0;
    virtual LocalTime localTime() const = 0;
};

} // namespace platform
