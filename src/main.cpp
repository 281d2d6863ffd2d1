#include "Harvelle.h"
#include "platform/desktop/Desktop.h"

#include <iostream>

int main(int argc, char** argv) {
    namespace desktop = platform::desktop;
    try {
        const desktop::Program program{
            .title = "Harvelle",
            .version = HARVELLE_VERSION,
            .icon = "media/textures/icon/icon.png",
            .start = [](platform::Device& device) { return std::make_unique<harvelle::Harvelle>(device); }};
        if (const auto options = desktop::Options::parse(argc, argv, program.version))
            desktop::run(program, *options);
        return desktop::leave(0);
    } catch (const std::exception& error) {
        std::cerr << "harvelle: " << error.what() << '\n';
        return desktop::leave(1);
    }
}
