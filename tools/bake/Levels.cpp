/*
 * Measures each Ogg file of a folder through Clip and prints the results as a table. levelsIn
 * needs two passes: the median is known only when all files are measured, so `against` is filled
 * in last, and levelTable relies on that.
 */
#include "Levels.h"

#include "Clip.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {

std::vector<Level> levelsIn(const fs::path& folder) {
    std::vector<Level> levels;
    for (const fs::path& file : filesIn(folder, ".ogg")) {
        const Clip clip = Clip::fromSox({file}, {});
        levels.push_back({.id = file.stem().string(),
                          .burst = clip.loudness(0.05),
                          .loudness = clip.loudness(),
                          .peak = clip.peak(),
                          .integrated = clip.integratedLoudness()});
    }
    if (levels.empty())
        throw std::runtime_error(fmt::format("there are no sounds in {}", folder.string()));

    std::vector<double> bursts;
    for (const Level& level : levels)
        bursts.push_back(level.burst);
    std::ranges::sort(bursts);
    const std::size_t middle = bursts.size() / 2;
    // An even count has no middle value, so the two nearest are averaged: bursts of -20, -16, -14
    // and -10 give -15, which puts the first sound at -5. The check for an empty list above keeps
    // these indices valid.
    const double median = bursts.size() % 2 == 1 ? bursts[middle] : (bursts[middle - 1] + bursts[middle]) / 2;
    for (Level& level : levels)
        level.against = level.burst - median;
    return levels;
}

std::string levelTable(const std::vector<Level>& levels) {
    std::string table = "| sound | loudest 50 ms | against the median | loudest 0.2 s | peak | LUFS |\n"
                        "|---|--:|--:|--:|--:|--:|\n";
    for (const Level& level : levels)
        table += fmt::format("| `{}` | {:.1f} | {:+.1f} | {:.1f} | {:.1f} | {:.1f} |\n", level.id,
                             level.burst, level.against, level.loudness, level.peak, level.integrated);
    return table;
}

} // namespace bake
