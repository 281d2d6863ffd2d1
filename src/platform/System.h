#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What the device says of itself.
struct DeviceInfo {
    int screenWidth = 1280; ///< pixels
    int screenHeight = 800;
    std::string manufacturer; ///< contains "iOS" or "Android" on those systems
    std::string language = "en";
    std::string appVersion;
};

/// In g, along the screen's axes.
struct Acceleration {
    double x = 0;
    double y = 0;
};

/// The operating system's odds and ends.
class System {
public:
    virtual ~System() = default;

    /// Opens a web or app-store address outside the application; any other address is refused and logged.
    virtual void openAddress(const std::string& address) = 0;
    virtual void keepAwake() = 0;

    /// Deactivates and ends the application once the current step is over.
    virtual void exit() = 0;

    /// Nothing on a device without an accelerometer.
    virtual std::optional<Acceleration> acceleration() = 0;
};

/// Where the debug output goes, a line at a time.
class LogSink {
public:
    virtual ~LogSink() = default;

    /// False when nobody reads the lines, so that they need not be formed.
    virtual bool enabled() const = 0;
    virtual void write(std::string_view line) = 0;

    /// Reports a picture, sound or text that was asked for and is not among the media.
    virtual void missing(std::string_view /*kind*/, std::string_view /*name*/) {}
};

} // namespace platform
