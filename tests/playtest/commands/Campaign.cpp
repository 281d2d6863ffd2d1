/*
 * Plays the whole game in order as a patient player, by touches, and reports progress, purchases
 * and memory growth as one JSON object. play() calls complete() for one level after another, which
 * first sees to the bonus level, the seal and the errands that are due, and then repeats attempt()
 * until the store says that the level is done. Progress is read back from SharedUtil and not
 * assumed from the taps, so a touch without effect ends in a Failure or another try. The methods
 * may begin on whatever screen the last one left, and go back to the map themselves when they need
 * it.
 */
#include "core/screens/PreGame.h"
#include "core/screens/game/Attempt.h"
#include "core/screens/mapscreen/BossSeal.h"
#include "core/screens/mapscreen/LevelButtonBonus.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/map/BonusLevelPreGameBox.h"
#include "core/ui/map/BossSealBox.h"
#include "core/ui/pregame/BoosterPreGame.h"
#include "core/ui/shop/ChineseArticle.h"
#include "core/ui/wheel/WheelOfFortune.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"
#include "playtest/ScreenChecks.h"
#include "playtest/Wayfinding.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace playtest {

namespace {

using namespace harvelle;
using nlohmann::json;

/// A level that is lost this often counts as one that cannot be won.
constexpr int MOST_ATTEMPTS = 300;
// Counted from 0, so the first three attempts go without boosters and the fourth is the first to
// use them.
constexpr int LOSSES_BEFORE_BOOSTERS = 3;
constexpr int REPLAYS_BEFORE_BUY_OUT = 10;
constexpr int APPLES_TO_GO_SHOPPING = 3000;
/// By this level the pools and caches are full.
constexpr int WARMED_UP = 20;

// The parser writes into this after define() has returned, and the action reads it later, so both
// share one object.
struct Request {
    int lastLevel = Constants::MAX_LEVEL_ID;
    bool drawn = false;
};

/// In MiB. The heap in use also shows a growth that still fits into pages which the loading has left free.
struct Memory {
    double resident;
    double heap;
};

// The first two numbers in statm are the total size and the resident part, both in pages: 25,600
// pages of 4096 bytes are 100 MiB. Large blocks are mapped outside the malloc arenas and counted
// in hblkhd, so the heap in use is the sum of both fields.
Memory measureMemory() {
    constexpr double MIB = 1 << 20;
    double size = 0;
    double pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    const auto heap = mallinfo2();
    return {pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MIB,
            static_cast<double>(heap.uordblks + heap.hblkhd) / MIB};
}

double rounded(double value) {
    return std::round(value * 10) / 10;
}

/// A patient player who starts with a new store, and never pays to play on.
class Campaign {
public:
    // The player draws from the complement of the seed, so that its choices do not run in step
    // with the game's own random numbers.
    Campaign(std::uint64_t seed, bool drawn)
        : game_({.device = {.seed = seed, .drawn = drawn}}), random_(~seed) {
        game_.log.recording = false;
        game_.watch(ScreenChecks());
        game_.drawEvery(2s);
    }

    json play(int lastLevel) {
        game_.start();
        // Replaced once level 20 is done. A shorter campaign compares with the state right after
        // the start, so its growth includes the filling of pools and caches.
        Memory warmedUp = measureMemory();
        for (int level = 1; level <= lastLevel; ++level) {
            complete(level);
            if (level == WARMED_UP)
                warmedUp = measureMemory();
        }
        if (lastLevel == Constants::MAX_LEVEL_ID)
            game_.waitFor(Language::getString("GAME_FINISCHED"));

        const Memory last = measureMemory();
        // A count appears here only once something has touched its key, so a campaign without a
        // purchase has no "purchases" entry.
        json report = counts_;
        report.update({{"levelsCompleted", SharedUtil::loadLevelsDone()},
                       {"stars", SharedUtil::getStarsAchieved()},
                       {"apples", SharedUtil::loadApples()},
                       {"gameHours", rounded(game_.elapsed() / 1h)},
                       {"memoryGrowthMiB", rounded(last.resident - warmedUp.resident)},
                       {"heapGrowthMiB", rounded(last.heap - warmedUp.heap)}});
        return report;
    }

private:
    // The bonus level comes first because its box may already be open after the level before, and
    // openSeal() or an errand would close it on the way to the map.
    void complete(int level) {
        if (level > 1) {
            playBonusLevelAfter(level - 1);
            openSeal(level);
            runErrands();
        }
        // An attempt that does not raise the stored progress counts as a loss, whatever the
        // reason.
        for (int losses = 0; SharedUtil::loadLevelsDone() < level; ++losses) {
            if (losses == MOST_ATTEMPTS)
                throw Failure(fmt::format("level {} was lost {} times", level, losses));
            attempt(level, losses >= LOSSES_BEFORE_BOOSTERS);
        }
    }

    /// Ends with the post-game screen's main button, which as a rule opens the next level to play.
    void attempt(int level, bool withBoosters) {
        // The button pressed at the end of the last attempt may have started a level already, and
        // then there is nothing to enter.
        if (!findAttempt())
            enter(level, withBoosters);
        ++counts_["attempts"];
        if (withBoosters) {
            playOn(game_, random_);
            // The step just taken may have ended the level, and a booster needs one that still
            // runs.
            if (!levelIsOver() && tryBooster(game_, random_))
                ++counts_["boostersUsed"];
        }
        playOut(game_, random_);
        // The list of sounds would otherwise grow through the whole campaign and show up in the
        // memory figures.
        game_.audio.played.clear();

        // Read before the wait, because the attempt may be gone afterwards, as the next check
        // allows for.
        const bool won = findAttempt() && !currentAttempt().levelEnd.gameLost();
        game_.wait(2 * BOARD_TIME);
        if (findAttempt())
            mustTap(game_, won ? labelled("CONTINUE_BUTTON") : pictured("close_button"), "the result");
        mustTap(game_, labelled(won ? "CONTINUE" : "RETRY"), "go on after the level");
        game_.wait(BOARD_TIME);
    }

    void enter(int level, bool withBoosters) {
        const std::string title = fmt::format("{} {}", Language::getString("LEVEL"), level);
        // Both tests are needed: a pre-game screen may be open for another level than the one
        // wanted.
        if (!isShown<PreGame>() || !game_.sees(title)) {
            goHomeAndRest();
            tapOnMap(game_, MapContainer::getInstance().getLevel(level));
        }
        // A tap on a booster that is out of stock offers a pack, which is turned down on the way to "Play".
        if (withBoosters)
            tryTap(game_, partOf<BoosterPreGame>([&](const Control&) { return random_.below(2) == 0; }));
        pressPlay(game_);
        if (currentAttempt().level()->levelId != level)
            throw Failure(fmt::format("the way to level {} led to another", level));
    }

    void goHomeAndRest() {
        returnToMap(game_);
        // Adds 1 when there are no lives, and must come before waitForLife(), which changes that.
        counts_["waitsForLives"] += SharedUtil::loadLives() == 0;
        waitForLife(game_);
    }

    void playBonusLevelAfter(int level) {
        if (!MapContainer::isBonusLevelChained(level))
            return;
        // The box can be open already. Otherwise the button is found among the map's children by
        // the level it is chained to.
        if (!isShown<BonusLevelPreGameBox>()) {
            goHomeAndRest();
            for (const auto& child : MapContainer::getInstance().children()) {
                const auto* button = dynamic_cast<const LevelButtonBonus*>(child.get());
                if (button && button->getChainedLevel() == level)
                    tapOnMap(game_, *button);
            }
        }
        mustTap(game_, partOf<BonusLevelPreGameBox>(labelled("FREE")), "the bonus level");
        playOut(game_, random_);
        game_.wait(2 * BOARD_TIME);
        returnToMap(game_);
        ++counts_["bonusLevels"];
    }

    /// Replays the poorest levels for their stars, and after some of that pays for the rest when it can.
    void openSeal(int level) {
        const LevelButton& button = MapContainer::getInstance().getLevel(level);
        for (int replays = 0; button.hasBossSeal(); ++replays) {
            if (replays == MOST_ATTEMPTS)
                throw Failure(fmt::format("the seal of level {} does not open", level));
            const bool enoughStars = SharedUtil::getStarsAchieved() >= BossSeal::starsNeeded(level);
            if (enoughStars || replays >= REPLAYS_BEFORE_BUY_OUT) {
                returnToMap(game_);
                // The seal may have gone on the return to the map, and a tap would then enter the
                // level instead.
                if (button.hasBossSeal())
                    tapOnMap(game_, button);
                const bool offered = tryTap(game_, partOf<BossSealBox>(pictured("btnGreenLong")));
                game_.wait(2s);
                // Counts only if the box's button was tapped and the seal is gone after the wait.
                counts_["sealsBought"] += offered && !button.hasBossSeal();
            }
            if (button.hasBossSeal()) {
                attempt(levelShortOfStars(level), false);
                ++counts_["replays"];
            }
        }
    }

    // Puts a level into the draw once for each star it lacks: with 3, 1 and 2 stars on levels 1 to
    // 3, the list is 2, 2, 3, so level 2 is twice as likely as level 3 and level 1 cannot come up.
    // At least one level must lack a star, since anyOf() needs a choice.
    int levelShortOfStars(int below) {
        std::vector<int> levels;
        for (int level = 1; level < below; ++level)
            levels.insert(levels.end(), 3 - SharedUtil::getLevelStars(level), level);
        return anyOf(levels, random_);
    }

    void runErrands() {
        if (SharedUtil::isDailyGameTime())
            spinWheel();
        if (SharedUtil::loadApples() >= APPLES_TO_GO_SHOPPING)
            buyBooster();
    }

    void spinWheel() {
        returnToMap(game_);
        mustTap(game_, pictured("button_wheel"), "the wheel");
        mustTap(game_, partOf<WheelOfFortune>(labelled("FREE")), "the free spin");
        returnToMap(game_);
        ++counts_["spins"];
    }

    void buyBooster() {
        returnToMap(game_);
        // Kept to compare after the tap: a sale must leave fewer apples, or the campaign stops.
        const int apples = SharedUtil::loadApples();
        mustTap(game_, pictured("shop_button"), "the shop");
        mustTap(game_, labelled("SINGLE_SHOP"), "the single boosters");
        game_.wait(BOARD_TIME);
        // Each price passes with a chance of one in three, so purchases spread over the wares and
        // do not all go to the topmost.
        mustTap(game_, partOf<ChineseSingleArtikle>([&](const Control&) { return random_.below(3) == 0; }),
                "a booster's price");
        if (SharedUtil::loadApples() >= apples)
            throw Failure("the shop sold nothing");
        returnToMap(game_);
        ++counts_["purchases"];
    }

    Driver game_;
    platform::Random random_;
    std::map<std::string, int> counts_;
};

Command::Action define(CLI::App& options) {
    const auto request = std::make_shared<Request>();
    options.add_option("--until", request->lastLevel, "The last level to complete")
        ->check(CLI::Range(1, Constants::MAX_LEVEL_ID))
        ->capture_default_str();
    options.add_flag("--drawn", request->drawn, "Use the real renderer, so that its memory counts too");
    return [request](std::uint64_t& seed) {
        std::cout << Campaign(seed, request->drawn).play(request->lastLevel) << '\n';
    };
}

const Command CAMPAIGN("campaign", "Play from a new store to the closing message, by touches alone", define);

} // namespace

} // namespace playtest
