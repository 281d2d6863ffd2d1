#pragma once

#include "platform/DeviceFacts.h"

namespace platform::desktop {

/// The facts as Linux tells them.
class SystemFacts final : public DeviceFacts {
public:
    DeviceProperties readProperties() const override;
    std::string osDescription() const override;
    std::string localeName() const override;
    std::vector<NetworkInterface> networkInterfaces() const override;
};

} // namespace platform::desktop
