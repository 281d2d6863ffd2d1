/*
 * Reads the system's wall clock, as milliseconds since 1970 or as local calendar fields, so both
 * can jump when that clock is set.
 */
#include "platform/desktop/SystemClock.h"

namespace platform::desktop {

std::chrono::milliseconds SystemClock::sinceEpoch() const {
    return duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

LocalTime SystemClock::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return toLocalTime(local);
}

LocalTime toLocalTime(const std::tm& time) {
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; the weekday
    // keeps 0 for Sunday.
    return {.year = time.tm_year + 1900,
            .month = time.tm_mon + 1,
            .day = time.tm_mday,
            .weekday = time.tm_wday,
            .hour = time.tm_hour,
            .minute = time.tm_min,
            .second = time.tm_sec};
}

} // namespace platform::desktop
