/*
 * Describes the program to the desktop platform, with a function that makes the game for a given
 * device, and runs it with the parsed options.
 */
#include "Harvelle.h"
#include "platform/desktop/Desktop.h"

int main(int argc, char** argv) {
    namespace desktop = platform::desktop;
    const desktop::Program program{
        .title = "Harvelle",
        .version = HARVELLE_VERSION,
        .icon = "media/textures/icon/icon.png",
        .start = [](platform::Device& device) { return std::make_unique<harvelle::Harvelle>(device); }};
    try {
        // When parsing yields no options nothing runs, and the exit code is still 0.
        if (const auto options = desktop::Options::parse(argc, argv, program.version))
            desktop::run(program, *options);
        return desktop::leave(0);
    } catch (const std::exception& error) {
        desktop::tellWhyItEnded(program, error.what(), argc, argv);
        return desktop::leave(1);
    }
}
