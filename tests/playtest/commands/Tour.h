#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Writes a screenshot under this name.
using Shoot = std::function<void(const std::string& name)>;

/// One stop of `playtest tour`: a run of the game of its own, in which some pictures are taken.
struct Scene {
    std::string name;
    /// The tour sets the seed, the screen and the language.
    Options options;
    /// Gets the game started, with loading complete.
    std::function<void(Driver& game, const Shoot& shoot)> visit;
    /// If set, has the last word on the options, in the process that plays the scene.
    std::function<void(Options& options)> prepare;
};

/// The scenes of one area of the game. Each area has a file in this folder, which defines one of these.
struct TourArea {
    explicit TourArea(std::vector<Scene> (*scenes)()) noexcept;
};

} // namespace playtest
