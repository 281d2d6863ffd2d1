#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::desktop {

struct ScreenSize {
    int width = 1280;
    int height = 800;

    /// From "1280x800". Throws std::runtime_error on anything else, and on sizes that no screen has.
    static ScreenSize parse(std::string_view text);

    friend bool operator==(ScreenSize, ScreenSize) = default;
};

/// What the command line asks for.
struct Options {
    ScreenSize size;
    bool fullscreen = false;
    bool verbose = false;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;

    /// Nothing once it has printed the help or the version. Throws std::runtime_error on a mistake.
    static std::optional<Options> parse(int argc, const char* const* argv, const std::string& version);
};

} // namespace platform::desktop
