/*
 * Collects scenes from the functions that TourArea objects register, plays the chosen ones in
 * parallel and writes their pictures to one folder. The scenes are picked by name prefix, and each
 * is played in a Driver of its own. Afterwards each picture is printed as one JSON line, and the
 * scenes that failed are reported together in one Failure.
 */
#include "playtest/commands/Tour.h"

#include "playtest/Parallel.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <iostream>

namespace playtest {
namespace {

struct Request {
    std::filesystem::path folder;
    std::string screen = "1280x800";
    std::string language = "en";
    std::string only;
};

// Areas register while globals are initialised, in no fixed order between files, so the list has
// to come into being on first use.
std::vector<std::vector<Scene> (*)()>& areas() {
    static std::vector<std::vector<Scene> (*)()> all;
    return all;
}

// An empty prefix matches every name, so a tour without `--only` plays all the scenes.
std::vector<Scene> chooseScenes(const std::string& prefix) {
    std::vector<Scene> scenes;
    for (const auto area : areas()) {
        for (Scene& scene : area()) {
            if (scene.name.starts_with(prefix))
                scenes.push_back(std::move(scene));
        }
    }
    if (scenes.empty())
        throw Failure("no scene's name begins with " + prefix);
    return scenes;
}

/// The files written.
nlohmann::json visit(const Scene& scene, const Request& request, std::uint64_t seed) {
    Options options = scene.options;
    options.device.seed = seed;
    options.device.screen = platform::desktop::ScreenSize::parse(request.screen);
    options.device.language = request.language;
    options.device.drawn = true;
    // Called after the assignments above and before the Driver takes the options, so a scene can
    // still change the screen that the tour has set.
    if (scene.prepare)
        scene.prepare(options);

    Driver game(options);
    game.start();
    auto files = nlohmann::json::array();
    // All scenes share the folder, so a picture's name must be unique across the tour: "map-seal"
    // with DIR "out" becomes out/map-seal.png.
    scene.visit(game, [&](const std::string& name) {
        const auto file = request.folder / (name + ".png");
        game.shot(file);
        files.push_back(file.string());
    });
    return files;
}

void tour(const Request& request, std::uint64_t seed) {
    const std::vector<Scene> scenes = chooseScenes(request.only);
    std::filesystem::create_directories(request.folder);
    const auto outcomes = inParallel(static_cast<int>(scenes.size()),
                                     [&](int index) { return visit(scenes[index], request, seed); });

    std::string failures;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        for (const auto& file : outcomes[i].result)
            std::cout << nlohmann::json{{"scene", scenes[i].name}, {"file", file}} << '\n';
        if (!outcomes[i].failure.empty())
            failures += fmt::format("\n  {}: {}", scenes[i].name, outcomes[i].failure);
    }
    if (!failures.empty())
        throw Failure("scenes failed:" + failures);
}

Command::Action define(CLI::App& options) {
    // The options are filled in at parsing, after define has returned. The action's copy of the
    // pointer keeps the request alive.
    auto request = std::make_shared<Request>();
    options.add_option("DIR", request->folder, "Where the pictures go")->required();
    options.add_option("--screen", request->screen, "The device's size")->capture_default_str();
    options.add_option("--language", request->language, "The device's language")->capture_default_str();
    options.add_option("--only", request->only, "Only the scenes whose names begin so");
    return [request](std::uint64_t& seed) { tour(*request, seed); };
}

const Command TOUR("tour", "Take a screenshot of every screen, pop-up and effect", define);

} // namespace

// Keeps the pointer without calling it: the scenes are built when a tour runs, not while globals
// are still being initialised.
TourArea::TourArea(std::vector<Scene> (*scenes)()) noexcept {
    areas().push_back(scenes);
}

} // namespace playtest
