/*
 * Turns the command line into `Options` with CLI11, which fills most fields directly. The window's
 * size is first taken as text and then checked by `ScreenSize::parse`, so its rules hold for every
 * caller.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace platform::desktop {
namespace {

constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so "800px" fails. Empty text and a number too
    // large for an int leave `side` at 0, which the lower limit refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < MIN_SIDE || side > MAX_SIDE)
        return std::nullopt;
    return side;
}

} // namespace

ScreenSize ScreenSize::parse(std::string_view text) {
    // The first x divides the text: "1280x800x2" leaves "800x2" as the height, which is refused.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw std::runtime_error(
        fmt::format("bad size \"{}\": give WIDTHxHEIGHT, each from {} to {}", text, MIN_SIDE, MAX_SIDE));
}

std::optional<Options> Options::parse(int argc, const char* const* argv, const std::string& version) {
    Options options;
    std::string size = fmt::format("{}x{}", options.size.width, options.size.height);
    CLI::App app("Harvelle, a farm match-3 game.", "harvelle");
    app.set_version_flag("--version", "Harvelle " + version, "Print the version and exit");
    app.add_option("--size", size, "The window's size (default: " + size + ")")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataFolder,
                   "Where progress is kept (default: ~/.local/share/harvelle)")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Deployment settings, as JSON")->type_name("FILE");
    app.add_flag("--verbose", options.verbose, "Log to standard error instead of the data folder");
    try {
        // CLI11 throws for the help and the version too. That type derives from `ParseError`, so
        // it must be caught first, or a request for help would be reported as a mistake.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        throw std::runtime_error(fmt::format("{} (see --help)", mistake.what()));
    }
    options.size = ScreenSize::parse(size);
    return options;
}

} // namespace platform::desktop
