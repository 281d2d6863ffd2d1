/*
 * Stamps a message with its tag and the device's local time and hands it to the device's log,
 * leaving before any formatting while that log is off.
 */
#include "core/util/Log.h"

#include "core/util/Util.h"

namespace harvelle {

void Log::write(std::string_view tag, fmt::string_view message, fmt::format_args args) {
    const platform::Device& device = Util::device();
    if (!device.log.enabled())
        return;
    const platform::LocalTime now = device.clock.localTime();
    device.log.write(fmt::format("[ {}-{:02}-{:02} {:02}:{:02}:{:02} ] {}: {}", now.year, now.month, now.day,
                                 now.hour, now.minute, now.second, tag, fmt::vformat(message, args)));
}

} // namespace harvelle
