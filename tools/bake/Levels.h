#pragma once

#include "Files.h"

namespace bake {

/// How loud a baked sound is, in decibels below full scale.
struct Level {
    std::string id;
    double burst = 0; ///< The RMS level of its loudest 50 ms: what a short effect is heard by.
    double loudness =
        0; ///< The RMS level of its loudest fifth of a second, which an effect's recipe asks for.
    double peak = 0;
    double integrated = 0; ///< Its integrated loudness in LUFS, by which a tune is heard.
    double against = 0;    ///< `burst` above (or below) the median burst of its folder.
};

/// The levels of the Ogg files in `folder`, by name. Throws if there are none.
std::vector<Level> levelsIn(const fs::path& folder);

/// A Markdown table of `levels`.
std::string levelTable(const std::vector<Level>& levels);

} // namespace bake
