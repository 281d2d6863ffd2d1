#pragma once

#include "platform/Settings.h"
#include "platform/System.h"

#include <filesystem>

namespace platform::desktop {

/// What a settings file says; docs/settings.example.json shows every key.
struct SettingsFile {
    Settings settings;
    DeviceInfo device;

    /// Lays JSON text, which may hold comments, over the values so far. Throws std::runtime_error with one
    /// line on broken text, an unknown key or a value of the wrong type.
    void apply(std::string_view text);

    /// The same for a file, whose name is then part of the error.
    void load(const std::filesystem::path& file);
};

} // namespace platform::desktop
