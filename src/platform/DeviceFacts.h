#pragma once

#include <string>
#include <vector>

namespace platform {

struct DeviceProperties {
    std::string manufacturer;
    std::string osName;
    std::string osVersion;
};

struct NetworkInterface {
    std::string name; ///< contains "wifi" or "mobile" for an interface of those kinds
    bool active = false;
};

/// What an ad server wants to know about the device.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;

    /// May be slow. Safe on any thread.
    virtual DeviceProperties readProperties() const = 0;

    /// Such as "iPhone OS 7.0.4 iPhone6,1".
    virtual std::string osDescription() const = 0;

    /// Such as "de-DE".
    virtual std::string localeName() const = 0;
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
};

} // namespace platform
