/*
 * Pictures the pop-ups, menus, results and tutorials around the board. The list in scenes pairs
 * each visiting function with the options that bring about its situation, such as a single move or
 * 25 seconds on the clock. The moves and waits in a function rely on those numbers, so the two
 * have to change together. Tutorial scenes are generated from their code numbers instead.
 */
#include "core/screens/game/Attempt.h"
#include "core/util/Language.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"
#include "playtest/commands/Tour.h"

#include <fmt/core.h>

namespace playtest {
namespace {

using harvelle::Level;

void goals(Driver& game, const Shoot& shoot) {
    // A level for each goal type but the boss and the coins, which have scenes of their own.
    for (const int number : {2, 92, 53, 4, 9, 38, 25}) {
        game.level(number);
        // Read from the level once it is open, so the pictures are named by goal type, not by
        // level. Two levels with the same type would write to the same files.
        const int goal = currentAttempt().level()->goalType;
        game.wait(1.5s);
        shoot(fmt::format("interface-goal-{}-pop-up", goal));
        game.wait(1.5s);
        shoot(fmt::format("interface-goal-{}", goal));
    }
}

// The scene's store sets boosterPlusOne to 3 at index 1 and to 0 at index 3. Hence the first
// booster pressed becomes active, while the second brings up the offer.
void menu(Driver& game, const Shoot& shoot) {
    enterLevel(game);
    choose(game, "booster_big_01");
    shoot("interface-booster-active");
    choose(game, "booster_big_01");
    choose(game, "booster_big_03");
    shoot("interface-booster-offer");
    choose(game, "close_button");
    choose(game, "btnPause");
    shoot("interface-menu");
    choose(game, "btnHelp");
    shoot("interface-help");
    choose(game, "close_button");
    choose(game, "btnPause");
    choose(game, "btnClose");
    shoot("interface-quit");
}

void outOfMoves(Driver& game, const Shoot& shoot) {
    enterLevel(game);
    makeMove(game, PlainLevel::CENTRE_SWAP);
    shoot("interface-out-of-moves");
}

void outOfTime(Driver& game, const Shoot& shoot) {
    enterLevel(game);
    makeMove(game, PlainLevel::CORNER_SWAP);
    shoot("interface-clock");
    // As long as the level's whole time limit, so the clock has run out by the next picture. The
    // centre swap is still unused and serves as the last move.
    game.wait(25s);
    shoot("interface-last-move");
    makeMove(game, PlainLevel::CENTRE_SWAP);
    shoot("interface-out-of-time");
}

void won(Driver& game, const Shoot& shoot) {
    enterLevel(game);
    swipe(game, PlainLevel::CENTRE_SWAP);
    // Waits for the state itself rather than a fixed time, and before settle is called, to catch
    // the shout-out while it shows.
    game.waitUntil([] { return currentAttempt().gameState() == harvelle::GameState::SPECIAL; });
    game.wait(0.5s);
    shoot("interface-shout-out");
    settle(game);
    game.wait(1.3s);
    shoot("interface-won-counting");
    // Once the praise has sprung up to its size.
    game.waitFor(harvelle::Language::getString("STAR_3"));
    game.wait(0.5s);
    shoot("interface-won-praise");
    game.wait(3s);
    shoot("interface-won");
}

void bonusResult(Driver& game, const Shoot& shoot) {
    game.bonus(1);
    game.wait(1.5s);
    // Named by hand to join the series from goals, which leaves this goal type out.
    shoot("interface-goal-8-pop-up");
    game.wait(1.5s);
    makeMove(game, PlainLevel::CENTRE_SWAP);
    game.wait(1.5s);
    shoot("interface-bonus-counting");
    game.wait(2s);
    shoot("interface-bonus-result");
}

void boss(Driver& game, const Shoot& shoot) {
    enterLevel(game);
    shoot("interface-boss-choice");
    choose(game, "1500");
    shoot("interface-goal-4");
    swipe(game, PlainLevel::CENTRE_SWAP);
    game.waitFor("-2");
    game.wait(0.25s);
    shoot("interface-boss-hit");
}

Scene tutorial(int code, std::string name) {
    const std::map<int, int> taughtIn{{1, 1}, {12, 68}, {13, 38}, {14, 9}, {18, 25}, {21, 53}, {22, 92}};
    // Codes outside the table are shown in level 2. The store has the levels before the chosen one
    // completed: code 12 opens level 68 with 67 done, code 5 opens level 2 with 1 done.
    const int number = taughtIn.contains(code) ? taughtIn.at(code) : 2;
    const PlainLevel level{.tutorial = code, .pieces = {{{8, 8}, harvelle::ITEM_FLOWER}}};
    return {name, withLevel(level, {{"levelsCompleted", number - 1}}), [=](Driver& game, const Shoot& shoot) {
                game.level(number);
                game.wait(3s);
                shoot(name);
            }};
}

std::vector<Scene> scenes() {
    // There is one move, so the single swap in bonusResult ends the level and leads to the count.
    const PlainLevel coins{
        .goal = Level::BONUS, .moves = 1, .stars = {1, 2, 30}, .matched = harvelle::ITEM_APPLE_COIN};
    std::vector<Scene> all{
        {"interface-goals", progress(100), goals},
        {"interface-menu", withLevel({}, {{"boosterPlusOne", {-1, 3, 120, 0, 1, 12, 0}}}), menu},
        {"interface-out-of-moves", withLevel({.moves = 1}), outOfMoves},
        {"interface-out-of-time", withLevel({.seconds = 25, .stars = {100, 250, 400}}), outOfTime},
        {"interface-won", withLevel({.amount = 150, .moves = 7}), won},
        {"interface-bonus", withLevel(coins), bonusResult},
        {"interface-boss",
         withLevel({.goal = Level::BOSS, .amount = 15, .seconds = 50}, {{"savedApples", 2000}}), boss},
    };

    // The names run from tutorial-01 to tutorial-23, so `--only tutorial` leaves out the interface
    // scenes.
    for (int code = 1; code <= 23; ++code)
        all.push_back(tutorial(code, fmt::format("tutorial-{:02}", code)));
    // A code that the game does not know gets the lesson that says so.
    all.push_back(tutorial(24, "tutorial-fallback"));
    return all;
}

const TourArea INTERFACE(scenes);

} // namespace
} // namespace playtest
