/*
 * Plays chosen levels many times over with a greedy or random player and prints one JSON line of
 * results for each level. playLevels() turns the ranges of the request into LevelIds and runs
 * playLevel() on them in parallel, each with a Driver of its own. Results are printed in the order
 * of the selection, and failures are gathered and thrown at the end, so one broken level does not
 * hide the others.
 */
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "playtest/BoardPlay.h"
#include "playtest/Parallel.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <numeric>

namespace playtest {

namespace {

using harvelle::Constants;
using nlohmann::json;

struct Request {
    int runs = 20;
    std::vector<std::string> only;
    std::vector<std::string> bonus;
    std::string player = "greedy";
    std::vector<std::filesystem::path> media;
};

// Ordinary and bonus levels are numbered separately and overlap, so the number alone does not tell
// which is meant.
struct LevelId {
    int number;
    bool bonus;
};

// For "1-20", stoi stops at the dash and gives 1, and the text after it gives 20. For "35", find()
// returns npos, which plus one is 0, so the whole text is read again and the range is 35 to 35. A
// range that runs backwards adds nothing.
void addRanges(std::vector<LevelId>& levels, const std::vector<std::string>& ranges, bool bonus) {
    for (const std::string& range : ranges) {
        const int last = std::stoi(range.substr(range.find('-') + 1));
        for (int number = std::stoi(range); number <= last; ++number)
            levels.push_back({number, bonus});
    }
}

std::vector<LevelId> selection(const Request& request) {
    // The full set is played only if neither option is given: --bonus alone plays no ordinary
    // levels.
    const bool all = request.only.empty() && request.bonus.empty();
    std::vector<LevelId> levels;
    addRanges(levels, all ? std::vector<std::string>{"0-120"} : request.only, false);
    addRanges(levels, all ? std::vector<std::string>{"0-6"} : request.bonus, true);
    return levels;
}

// Rounded to one decimal, so 3, 4 and 4 give 3.7. Without values there is no mean, and null keeps
// that apart from a mean of 0.
json meanOf(const std::vector<int>& values) {
    if (values.empty())
        return nullptr;
    return std::round(10 * std::accumulate(values.begin(), values.end(), 0.0) /
                      static_cast<double>(values.size())) /
           10;
}

json playLevel(const Request& request, LevelId id, std::uint64_t seed) {
    // With every level completed there are no tutorials. The seed does not depend on which levels are played.
    seed = seed * 1000 + (id.bonus ? 500 : 0) + id.number;
    Driver game({.device = {.seed = seed},
                 .store = {{"levelsCompleted", Constants::MAX_LEVEL_ID}},
                 .media = request.media});
    game.log.recording = false;
    game.start();
    platform::Random random(~seed);

    std::array<int, 4> stars{};
    std::vector<int> scores;
    std::vector<int> turnsLeft;
    std::vector<int> goalLeft;
    // The runs share one Driver and one random player, so each goes on from where the last left
    // both, and plays differently.
    for (int run = 0; run < request.runs; ++run) {
        game.audio.played.clear();
        id.bonus ? game.bonus(id.number) : game.level(id.number);
        const auto level = currentAttempt().level();
        if (level->isBossLevel())
            chooseHardBoss(game);

        if (playToTheEnd(game, request.player == "greedy" ? Player::greedy : Player::random, random)) {
            // Score, turns and goals are read at once, before the next run starts a level and
            // changes them.
            scores.push_back(harvelle::GameUI::getInstance().getScore());
            turnsLeft.push_back(Constants::TURNS_LEFT);
            ++stars[level->starsFor(scores.back())];
        } else {
            goalLeft.push_back(Constants::GOALS_LEFT);
        }
    }

    // Sorted separately, so entries at the same index no longer belong to the same run.
    std::ranges::sort(scores);
    std::ranges::sort(turnsLeft);
    return {{"level", id.number},
            {"bonus", id.bonus},
            {"runs", request.runs},
            {"wins", scores.size()},
            {"stars", stars},
            {"scores", scores},
            {"turnsLeft", turnsLeft},
            {"meanTurnsLeft", meanOf(turnsLeft)},
            {"meanGoalLeft", meanOf(goalLeft)},
            {"gameSeconds", std::lround(game.elapsed().count())}};
}

void playLevels(const Request& request, std::uint64_t seed) {
    const std::vector<LevelId> levels = selection(request);
    const auto outcomes = inParallel(static_cast<int>(levels.size()),
                                     [&](int i) { return playLevel(request, levels[i], seed); });

    std::string failures;
    // Outcomes have the same index as the levels they came from.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (outcomes[i].failure.empty())
            std::cout << outcomes[i].result << '\n';
        else
            failures += fmt::format("\n{} {}: {}", levels[i].bonus ? "bonus" : "level", levels[i].number,
                                    outcomes[i].failure);
    }
    if (!failures.empty())
        throw Failure("some levels failed:" + failures);
}

Command::Action define(CLI::App& options) {
    const auto request = std::make_shared<Request>();
    options.add_option("--runs", request->runs, "Plays of each level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--only", request->only, "Levels, such as 1-20,35")->delimiter(',');
    options.add_option("--bonus", request->bonus, "Bonus levels, such as 0-6")->delimiter(',');
    options.add_option("--player", request->player)
        ->check(CLI::IsMember({"greedy", "random"}))
        ->capture_default_str();
    options.add_option("--media", request->media, "A folder laid out like media/, searched first")
        ->check(CLI::ExistingDirectory);
    return [request](std::uint64_t& seed) { playLevels(*request, seed); };
}

const Command LEVELS("levels", "Play levels without boosters or continues, bosses on Hard", define);

} // namespace

} // namespace playtest
