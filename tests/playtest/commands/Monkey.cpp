/*
 * Plays the game with random touches, interruptions and restarts, from random stores and devices,
 * and fails when a check is broken or no way on is left. playRuns() gives each parallel run its
 * own seed, from which a Monkey draws its options, its moods and its deeds, so that a failed run
 * can be repeated from the seed printed with it. In a run, play() mixes behave(), which gets on
 * with the game, with misbehave(), which picks a deed by weight, and ends with proveWayOn(). Time
 * is counted in frames stepped, by a watcher on the Driver.
 */
#include "core/screens/game/Attempt.h"
#include "core/screens/mapscreen/LevelButton.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUDBar.h"
#include "core/ui/shop/ChineseShop.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "display/Runtime.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"
#include "playtest/Parallel.h"
#include "playtest/ScreenChecks.h"
#include "playtest/Wayfinding.h"
#include "playtest/WebPages.h"
#include "playtest/commands/Command.h"
#include "sdk/PreRoll.h"
#include "sdk/WebPane.h"
#include "support/HostileServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <regex>

namespace playtest {

namespace {

using namespace harvelle;
using nlohmann::json;
using platform::Random;
using platform::TouchPhase;

// A path in `shot` also turns on the real renderer, since there must be a picture to save.
struct Request {
    int runs = 8;
    double minutes = 30;
    bool trace = false;
    std::string shot;
    bool ads = false;
};

// A choice listed twice is twice as likely, and the list must not be empty.
template <class T>
T oneOf(Random& random, std::initializer_list<T> choices) {
    return choices.begin()[random.below(static_cast<int>(choices.size()))];
}

platform::MemoryStore::Values drawStore(Random& random) {
    // Half of the players stand just before an unlock, a seal, a bonus level or the end.
    const int done = random.below(2) == 0
                         ? 1 + random.below(Constants::MAX_LEVEL_ID)
                         : oneOf(random, {4, 5, 9, 10, 11, 12, 14, 16, 17, 24, 25, 34, 119, 120});
    // Indexed by level number, so entry 0 stays 0 and is not drawn.
    std::vector<int> stars(done + 1);
    // A floor for the whole store, so that some players are poor in stars and others rich: a floor
    // of 2 gives 2 or 3 on each level, and a floor of 3 gives 3 throughout.
    const int fewestStars = random.below(4);
    std::generate(stars.begin() + 1, stars.end(),
                  [&] { return fewestStars + random.below(4 - fewestStars); });
    const auto stock = [&] { return oneOf(random, {0, 1, 1, 2, 30}); };

    // Values in braces are evaluated from left to right, so a seed gives the same store each time.
    // Moving an entry changes what later draws yield.
    return {{"levelsCompleted", done},
            {"levelsStars", stars},
            {"chineseOpenBossSeals", done},
            {"shopAnouncmentAlreadyDone", done > 6},
            {"savedApples", oneOf(random, {0, 7, 500, 1500, 5000, 60'000, 1'000'000})},
            {"savedLives", random.below(6)},
            {"boosterPlusOne", {-1, stock(), stock(), stock(), stock(), stock(), 0}},
            {"boosterPregame", {stock(), stock(), stock(), stock()}}};
}

// A start at 23:55 brings midnight five minutes into the game. One run in ten keeps the empty
// store of a new player.
Options drawOptions(std::uint64_t seed, Random& random) {
    Options options;
    options.device = {
        .seed = seed,
        .screen = oneOf<platform::desktop::ScreenSize>(
            random, {{1280, 800}, {1024, 768}, {1920, 1080}, {2520, 1080}, {480, 320}, {800, 800}}),
        .date = fmt::format("2026-03-{:02}T{}", 1 + random.below(31), oneOf(random, {"12:00", "23:55"})),
        .language = oneOf(random, {"en", "de", "fr", "es", "ru", "ja"}),
        .manufacturer = oneOf(random, {"Test", "Android", "iOS"})};
    if (random.below(10) > 0)
        options.store = drawStore(random);
    return options;
}

/// Most can go wrong as a level ends, so in some runs every level is won or lost in a few moves.
void shortenLevels(support::OverlayFiles& files, Random& random) {
    // The attribute's name is captured and put back, so with a draw of 3, moves="25" becomes
    // moves="3" and time="60" becomes time="3".
    const std::regex limit(R"((moves|time)="[0-9]+")");
    const std::regex goal(R"(<goals [^>]*>)");
    for (const std::string& path : files.list("media/levels")) {
        std::string xml =
            std::regex_replace(*files.read(path), limit, fmt::format(R"($1="{}")", 1 + random.below(4)));
        // Only files of ordinary levels can get the other goal, half of them at random, and goals
        // of type 4 are left as they are.
        if (path.starts_with("media/levels/level") && xml.find(R"(<goals type="4")") == std::string::npos &&
            random.below(2) == 0)
            xml = std::regex_replace(xml, goal, R"(<goals type="0" amount="100"/>)");
        files.texts[path] = std::move(xml);
    }
}

/// A player who does everything, at any moment.
class Monkey {
public:
    // The store is drawn with numbers other than the game's own, which start from the plain seed.
    Monkey(std::uint64_t seed, const Request& request)
        : random_(seed * 31 + 7), server_(request.ads ? std::make_unique<support::HostileServer>() : nullptr),
          game_([&] {
              Options options = drawOptions(seed, random_);
              options.device.drawn = !request.shot.empty();
              if (server_)
                  options.device.settings = server_->settings();
              return options;
          }()),
          trace_(request.trace) {
        game_.log.recording = false;
        // Done before play() starts the game, so that the game meets only the changed levels.
        if (random_.below(3) == 0)
            shortenLevels(game_.files, random_);
        game_.watch(ScreenChecks());
        // Real drawing is slow, so with a picture wanted the screen is drawn only every five
        // seconds.
        game_.drawEvery(request.shot.empty() ? 0.25s : 5s);
        game_.watch([this] { played_ += platform::FRAME; });
        serveHostilePages();
    }

    /// Time in the background or closed does not count.
    void play(Seconds time) {
        game_.start();
        awaitPreRoll();
        // A deed is not cut short when the time is up, so a run can last a little longer than
        // asked.
        while (played_ < time) {
            // Moods: a steady one gets to the end of levels, a hasty one in between everything.
            const int mischief = oneOf(random_, {2, 10, 50, 100});
            const Seconds longestPause = oneOf(random_, {0.05s, 0.3s, 1.0s, 3.0s});
            for (int deeds = 10 + random_.below(100); deeds > 0 && played_ < time; --deeds) {
                // `mischief` is a percentage: at 2 nearly every deed is a sensible one, and at 100
                // none is.
                random_.below(100) < mischief ? misbehave() : behave();
                // A deed may have closed the game, and nothing more can be done until it is
                // started again.
                if (game_.system.exited) {
                    serveHostilePages();
                    game_.restart(1min);
                    awaitPreRoll();
                }
                game_.wait(longestPause * random_.uniform());
            }
            game_.audio.played.clear();
        }
        proveWayOn();
    }

    Seconds played() const { return played_; }
    void shot(const std::string& file) { game_.shot(file); }

private:
    // The weights are relative and need not add up to any particular sum, so a deed can be added
    // without touching the others.
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };

    void misbehave() {
        static constexpr Deed DEEDS[] = {
            {300, &Monkey::tapControl}, {80, &Monkey::tapTwice},     {60, &Monkey::holdControl},
            {40, &Monkey::tapAnywhere}, {30, &Monkey::dragAnywhere}, {120, &Monkey::swipeBlindly},
            {40, &Monkey::scribble},    {80, &Monkey::useBooster},   {8, &Monkey::pressBack},
            {10, &Monkey::goAway},      {2, &Monkey::restart},       {3, &Monkey::loseContext},
            {5, &Monkey::tilt},         {5, &Monkey::idle},          {3, &Monkey::proveWayOn},
        };
        int total = 0;
        for (const Deed& deed : DEEDS)
            total += deed.weight;
        // The lot is below the total of 786, and each weight is taken off it until it falls below
        // 0, so a deed is always found. A lot of 310 leaves 10 after tapControl and -70 after
        // tapTwice, which is performed.
        int lot = random_.below(total);
        (this->*std::ranges::find_if(DEEDS, [&](const Deed& deed) {
                    return (lot -= deed.weight) < 0;
                })->perform)();
    }

    /// Heads for the next level and plays it, but never waits for a move to end.
    void behave() {
        // The first test guards the second, as currentAttempt() needs a level that is being
        // played.
        if (levelIsOver() || !currentAttempt().waitsForPlayer()) {
            if (levelIsOver())
                tapOnward();
            else
                currentAttempt().boosters.waitsForTarget() ? tapAnywhere() : game_.wait(1s);
            return;
        }
        const Attempt& attempt = currentAttempt();
        // Listed twice, the greedy player makes two moves out of three.
        const Player player = oneOf(random_, {Player::greedy, Player::greedy, Player::random});
        const auto swap = chooseSwap(player, BoardView(attempt.board()), attempt.level()->goalType, random_);
        // If something lies over the piece, the drag would not reach it, so a control is tapped
        // instead, which may clear the way.
        if (!swap || !isIn<Item>(nodeUnder(centreOf(swap->from))))
            return tapControl();
        note("move");
        game_.drag(centreOf(swap->from), centreOf(swap->to));
    }

    void tapOnward() {
        if (!findAttempt())
            waitForLife(game_);
        std::vector<Control> controls = controlsOnScreen();
        const auto playOrContinue = std::ranges::find_if(controls, pictured("btnContinue"));
        // Two times out of three the main button is taken, so that the monkey gets on, but not in
        // the shop, where it would keep buying.
        if (playOrContinue != controls.end() && !isIn<ChineseShop>(playOrContinue->node) &&
            random_.below(3) > 0)
            return tap(*playOrContinue);
        // The bar is there on many screens, and its buttons would keep leading away from the way
        // onward.
        std::erase_if(controls, partOf<HUDBar>());
        controls.empty() ? dragAnywhere() : tap(anyOf(controls, random_));
    }

    /// The map's many buttons must not crowd out the few of a pop-up.
    std::optional<Control> drawControl() {
        std::vector<Control> controls = controlsOnScreen();
        if (random_.below(3) > 0)
            std::erase_if(controls, partOf<LevelButton>());
        return controls.empty() ? std::nullopt : std::optional(anyOf(controls, random_));
    }

    void tap(const Control& control) {
        note(fmt::format("tap {} {}", control.picture, control.label));
        game_.tap(control.place);
    }

    void tapControl() {
        if (const auto control = drawControl())
            tap(*control);
    }

    void tapTwice() {
        const auto control = drawControl();
        if (!control)
            return;
        // The shop's wares stay on offer, so there two taps are two purchases.
        const std::weak_ptr<Node> onceOnly =
            isIn<ChineseShop>(control->node) ? nullptr : share(*control->node);
        const int before = SharedUtil::loadApples();
        tap(*control);
        const int between = SharedUtil::loadApples();
        game_.wait(oneOf(random_, {0.0s, 0.1s, 0.3s}));
        // The second tap counts only if the very same node is still there and on top. Another
        // control that has moved into its place may rightly cost something.
        const bool hitsAgain = !onceOnly.expired() && nodeUnder(control->place) == onceOnly.lock().get();
        tap(*control);
        // Apples going from 5000 to 4100 and on to 3200 are a double payment. If the first tap was
        // free, one payment at the second is in order.
        if (hitsAgain && between < before && SharedUtil::loadApples() < between)
            throw Failure(fmt::format("a double tap on \"{}\" paid twice", control->label));
    }

    /// The screen may change under the finger.
    void holdControl() {
        // Half of the time a move or a tap comes first, so that the finger goes down while things
        // are still changing.
        if (random_.below(2) == 0)
            behave();
        const auto control = drawControl();
        if (!control)
            return;
        note(fmt::format("hold {} {}", control->picture, control->label));
        game_.touch(TouchPhase::began, control->place);
        game_.wait(oneOf(random_, {0.3s, 2.0s, 8.0s}) * random_.uniform());
        if (random_.below(10) == 0)
            random_.below(2) == 0 ? pressBack() : goAway();
        // The release comes at the place first touched, even if the control has moved or gone, so
        // no touch is left open.
        game_.touch(TouchPhase::ended, control->place);
        game_.step();
    }

    Point anywhere() { return Util::stageRect().at({random_.uniform(), random_.uniform()}); }

    void tapAnywhere() {
        const Point place = anywhere();
        note(fmt::format("tap {:.0f} {:.0f}", place.x, place.y));
        game_.tap(place);
    }

    void dragAnywhere() {
        note("drag");
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and the same seed must give the same drag.
        const Point from = anywhere();
        game_.drag(from, anywhere(), 0.5s * random_.uniform());
    }

    void swipeBlindly() {
        if (!findAttempt())
            return tapControl();
        note("swipe");
        const Point from = anywhere();
        game_.drag(from, from + oneOf<Point>(random_, {{90, 0}, {-90, 0}, {0, 90}, {0, -90}}), 0.05s);
    }

    /// One long touch that wanders about while the pieces go from under it.
    void scribble() {
        // Up to 39 moves of at most 70 along each axis, with up to 0.2 seconds before each, all
        // within a single touch.
        note("scribble");
        Point place = anywhere();
        game_.touch(TouchPhase::began, place);
        for (int moves = random_.below(40); moves > 0; --moves) {
            game_.wait(0.2s * random_.uniform());
            place = place + Point{random_.between(-70, 70), random_.between(-70, 70)};
            game_.touch(TouchPhase::moved, place);
        }
        game_.touch(TouchPhase::ended, place);
    }

    void useBooster() {
        std::vector<Control> boosters = controlsOnScreen();
        std::erase_if(boosters, [](const Control& control) { return !control.picture.empty(); });
        if (!boosters.empty())
            tap(anyOf(boosters, random_));
    }

    // A true result means that the key closed the game, which must ask the player first.
    void pressBack() {
        note("back");
        if (game_.back())
            throw Failure("the back key left the game without asking");
    }

    void goAway() {
        note("away");
        game_.away(oneOf<Seconds>(random_, {0s, 0.4s, 3s, 90s, 25min}));
    }

    /// On iOS the pre-roll covers the screen in black until its page is there or has failed, which takes real
    /// time. Once the page has failed, a cover that stays is a dead end.
    void awaitPreRoll() {
        if (!server_)
            return;
        // Holds the listeners below, which write to `ended`, so both must last until the wait is
        // over.
        display::Owner waiting;
        bool ended = false;
        for (const auto& node : display::Runtime::getInstance().nativeStage().children()) {
            if (auto* preRoll = dynamic_cast<PreRoll*>(node.get())) {
                preRoll->on(WebPane::COMPLETE, waiting, [&ended] { ended = true; });
                preRoll->on(WebPane::ERROR, waiting, [&ended] { ended = true; });
            }
        }
        // With nothing black in sight this holds at once, so it can be called after any start.
        waitForNetwork(game_, [&] { return ended || !game_.sees("black") || game_.sees("SDKPic"); });
    }

    /// Each start meets other pages.
    void serveHostilePages() {
        // Called before each start, so that the pages are in place when the game asks for them.
        if (!server_)
            return;
        const auto page = [this] {
            const auto& all = support::HostileServer::ALL_PAGES;
            return all.at(static_cast<std::size_t>(random_.below(static_cast<int>(all.size()))));
        };
        server_->serve(page(), page(), page());
    }

    void restart() {
        note("restart");
        serveHostilePages();
        // Half of the restarts follow a kill, the others a game that has not been stopped that
        // way.
        if (random_.below(2) == 0)
            game_.kill();
        // Thirty hours back is more than the longest gap of 26, so the game can find itself
        // earlier than when it was last open.
        if (random_.below(5) == 0)
            game_.clock.advance(-30h);
        game_.restart(oneOf<Seconds>(random_, {0s, 10min, 26h}));
        awaitPreRoll();
    }

    void loseContext() {
        note("lose the context");
        game_.loseContext();
    }

    void tilt() {
        // Stays in force until the next tilt.
        game_.system.tilt = platform::Acceleration{random_.between(-2, 2), random_.between(-2, 2)};
    }

    void idle() { game_.wait(30s * random_.uniform()); }

    /// Whatever has been done, a sensible player gets back to the map, into a level and on with it.
    void proveWayOn() {
        note("find the way on");
        returnToMap(game_);
        waitForLife(game_);
        // The last completed level is already open to the player, while the next may be behind a
        // seal. A new player has completed 0, and the lower bound makes that level 1.
        tapOnMap(game_, MapContainer::getInstance().getLevel(std::max(SharedUtil::loadLevelsDone(), 1)));
        pressPlay(game_);
        // Ten touches may fail to get through, and the eleventh failure in a row is a dead end.
        for (int misses = 0; !playOn(game_, random_); ++misses) {
            if (misses == 10)
                throw Failure("dead end: the level takes no move");
        }
    }

    void note(std::string_view deed) const {
        if (!trace_)
            return;
        const Attempt* attempt = findAttempt();
        std::cerr << fmt::format("{:9.2f} {:>9} {}\n", played_.count(),
                                 attempt ? fmt::format("level {}", attempt->level()->levelId) : "map", deed);
    }

    // Members are initialised in this order, and the game's options need both the random numbers
    // and the server, so these two must stay above game_.
    Random random_;
    std::unique_ptr<support::HostileServer> server_;
    Driver game_;
    bool trace_;
    Seconds played_{};
};

// Returns the hours played. The monkey is made outside the try block, so that after a failure the
// screen can still be saved and the time read.
json playOneRun(std::uint64_t seed, const Request& request) {
    Monkey monkey(seed, request);
    try {
        monkey.play(request.minutes * 1min);
    } catch (const Failure& failure) {
        if (!request.shot.empty())
            monkey.shot(request.shot);
        throw Failure(fmt::format("after {:.0f} s: {}", monkey.played().count(), failure.what()));
    }
    return monkey.played() / 1h;
}

void playRuns(const Request& request, std::uint64_t seed) {
    // Run 0 takes the seed itself, so the seed printed for a failure repeats that run with --runs
    // 1.
    const auto outcomes = inParallel(request.runs, [&](int run) { return playOneRun(seed + run, request); });

    double hours = 0;
    int failures = 0;
    // The seed counts up beside the outcomes, which come in the order of the runs.
    for (std::uint64_t runSeed = seed; const Outcome& outcome : outcomes) {
        if (outcome.failure.empty()) {
            // Only runs that came through add their time, so 8 runs of 30 minutes with one failure
            // give about 3.5 hours.
            hours += outcome.result.get<double>();
        } else {
            ++failures;
            std::cerr << "seed " << runSeed << ": " << outcome.failure << '\n';
        }
        ++runSeed;
    }
    std::cout << json{{"runs", request.runs},
                      {"gameHours", std::round(hours * 10) / 10},
                      {"failures", failures}}
              << '\n';
    // Thrown after the summary is printed, so the figures are there even when the command fails.
    if (failures > 0)
        throw Failure("some runs failed; repeat one with its --seed, --runs 1 and --trace");
}

Command::Action define(CLI::App& options) {
    // Shared with the action, because the parser fills it in only after define() has returned.
    const auto request = std::make_shared<Request>();
    options.add_option("--runs", request->runs, "Each run takes the next seed")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--minutes", request->minutes, "Game time on screen in each run")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_flag("--trace", request->trace, "Tell every deed on standard error");
    options.add_flag("--ads", request->ads, "Point every address at a server of hostile pages");
    options.add_option("--shot", request->shot, "A PNG file for the screen at a failure");
    return [request](std::uint64_t& seed) { playRuns(*request, seed); };
}

const Command MONKEY("monkey", "Do everything at any moment, from varied stores and devices", define);

} // namespace

} // namespace playtest
