/*
 * Checks a running game between steps and throws Failure when its saved state or its screen goes
 * wrong. Each check counts calls down from its own constant and returns early until the count runs
 * out; since the counters start at 0, the first call already looks. One check compares the store
 * with the previous look, the other adds up the time in which no touch leads on.
 */
#include "playtest/GameChecks.h"

#include "Game.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUDBar.h"
#include "core/util/SharedUtil.h"
#include "playtest/BoardPlay.h"
#include "playtest/Controls.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {

using namespace harvelle;

namespace {

constexpr int STEPS_BETWEEN_STORE_LOOKS = 30;
constexpr int STEPS_BETWEEN_SCREEN_LOOKS = 600;

// The names are in the order in which storedAmounts() pushes its values, because a failure picks
// its word by that index: a change to either needs the same change in the other.
constexpr std::string_view AMOUNTS[] = {
    "apples",     "lives",       "sickles",        "tractors",         "tornadoes",      "watering cans",
    "gift boxes", "longer days", "sparkle starts", "lucky horseshoes", "sleepy brambles"};

std::vector<int> storedAmounts() {
    std::vector<int> amounts{SharedUtil::loadApples(), SharedUtil::loadLives()};
    for (int type = BOOSTER_SICKLE; type <= BOOSTER_GIFT; ++type)
        amounts.push_back(SharedUtil::fetchBooster(BoosterType(type)).inventory());
    for (int type = 0; type < Constants::NUM_PREGAME_BOOSTERS; ++type)
        amounts.push_back(SharedUtil::getBoosterPregameCount(PreGameBoosterType(type)));
    return amounts;
}

/// The completed levels, then the stars of each level. The game takes an impossible number of stars as none.
std::vector<int> storedAchievements() {
    std::vector<int> achievements = SharedUtil::getLevels();
    // A fixed size gives each look the same indices, with levels that have no entry counted as 0
    // stars.
    achievements.resize(Constants::MAX_LEVEL_ID + 1);
    std::ranges::replace_if(
        achievements, [](int stars) { return stars > 3; }, 0);
    // This comes after the replacement, which would otherwise turn a count such as 12 completed
    // levels into 0.
    achievements[0] = SharedUtil::loadLevelsDone();
    return achievements;
}

bool someTouchLeadsOn() {
    const auto leadsOn = [](const Control& control) { return !isIn<HUDBar>(control.node); };
    return reach(MapContainer::getInstance()) || std::ranges::any_of(controlsOnScreen(), leadsOn);
}

} // namespace

void StoreChecks::operator()() {
    if (stepsToNextLook_-- > 0)
        return;
    stepsToNextLook_ = STEPS_BETWEEN_STORE_LOOKS;

    Holdings now{storedAmounts(), storedAchievements()};
    // On the first look `before_` is empty, so neither loop runs and the values are only recorded.
    for (std::size_t i = 0; i < before_.amounts.size(); ++i) {
        // Only the change to a negative amount fails, so a store that began with one does not.
        if (now.amounts[i] < 0 && before_.amounts[i] >= 0)
            throw Failure(fmt::format("the player has {} {}", now.amounts[i], AMOUNTS[i]));
    }
    for (std::size_t i = 0; i < before_.achievements.size(); ++i) {
        if (now.achievements[i] < before_.achievements[i])
            throw Failure(
                fmt::format("{} fell from {} to {}",
                            i == 0 ? "the completed levels" : fmt::format("the stars of level {}", i),
                            before_.achievements[i], now.achievements[i]));
    }
    before_ = std::move(now);
}

void DeadEndCheck::operator()() {
    if (stepsToNextLook_-- > 0)
        return;
    stepsToNextLook_ = STEPS_BETWEEN_SCREEN_LOOKS;

    // Nothing on the screen is asked about until the game has loaded; loading itself counts as
    // stuck time.
    const bool leadsOn = Game::getInstance().loaded() && someTouchLeadsOn();
    // A wait for the network falls in neither branch: it keeps the time gathered so far and adds
    // none.
    if (leadsOn)
        stuck_ = 0s;
    else if (!game_->waitingForNetwork)
        stuck_ += STEPS_BETWEEN_SCREEN_LOOKS * platform::FRAME;
    if (stuck_ > SETTLE_LIMIT)
        throw Failure("dead end: nothing on screen takes a touch");
}

} // namespace playtest
