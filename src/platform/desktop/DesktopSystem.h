#pragma once

#include "platform/System.h"
#include "platform/desktop/Sdl.h"

namespace platform::desktop {

class DesktopSystem : public System {
public:
    explicit DesktopSystem(LogSink& log);

    void openAddress(const std::string& address) override;
    void keepAwake() override;
    void exit() override;
    std::optional<Acceleration> acceleration() override;

private:
    LogSink& log_;
    Subsystem sensors_{SDL_INIT_SENSOR};
    Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
};

/// Whether this is a web or app-store address, and so can name no local file, program or option.
bool isSafeAddress(std::string_view address);

/// The text as it can stand in one line of the log, between quotes: its control characters, quotes and
/// backslashes are escaped.
std::string escaped(std::string_view text);

/// The user's first language, such as "de".
std::string systemLanguage();

} // namespace platform::desktop
