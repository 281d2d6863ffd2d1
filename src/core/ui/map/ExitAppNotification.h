#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// Asks whether to leave the application. It drops in by itself, and pauses nothing.
class ExitAppNotification : public RopeBox {
public:
    ExitAppNotification();
};

} // namespace harvelle
