/*
 * Pictures what swaps and boosters do, on boards written as text. Every scene comes from effect,
 * which puts the board in place of level 2, stocks boosters, opens the level, carries out an
 * action and takes pictures at set moments after it. The helpers swapped and booster supply the
 * action and share the board of boardAround. The last line of a board's text is row 8, so a
 * shorter board lies at the foot.
 */
#include "core/entities/Booster.h"
#include "playtest/TextBoard.h"
#include "playtest/commands/Tour.h"

#include <fmt/core.h>

namespace playtest {

using namespace harvelle;

namespace {

/// The pieces that an effect starts from lie in the middle of this board, at row 4 and columns 3 to 5.
std::string boardAround(const std::string& middle) {
    // The middle must hold three pieces to make its row nine wide. Columns 1 and 2, just before
    // it, are both 1 and wait for a third.
    return "1 2 3 4 5 6 1 2 3 / 3 4 5 6 1 2 3 4 5 / 5 6 1 2 3 4 5 6 1 / 2 1 1 " + middle +
           " 2 3 4 / 3 4 5 6 2 3 5 4 5 / F 6 I 1~~ 3~~ 4~ 5# 6 D / 2 2 4 3*** 5 6 1 C 3 / 3 4 2 R $ e E 4 F";
}

// Exchanges the first two pieces of the middle: in "H 3 6" the H and the 3.
constexpr Swap ACROSS_THE_MIDDLE{{4, 3}, {4, 4}};

/// Particles leave a trail only where frames are drawn, so the last ones are.
void runTo(Driver& game, Seconds time) {
    game.wait(time - 0.4s - game.elapsed());
    while (game.elapsed() < time) {
        game.application().draw();
        game.step();
    }
}

/// Does something on the board, and takes a picture at each of these seconds from then on.
Scene effect(const std::string& name, const TextLevel& level, std::function<void(Driver&)> act,
             std::vector<double> moments) {
    const Options options{.store = {{"levelsCompleted", 2}},
                          .files = {{"media/levels/level2.xml", level.xml()}}};
    // Everything is captured by value, because the scene is played after this function has
    // returned.
    return {"board-" + name, options, [=](Driver& game, const Shoot& shoot) {
                for (int type = BOOSTER_SICKLE; type <= BOOSTER_GIFT; ++type)
                    Booster(static_cast<BoosterType>(type)).setInventory(2);
                game.level(2);
                game.wait(3.5s);
                act(game);
                // Moments count from the end of the action, and must ascend because the game's
                // clock only runs forward. In "run" the moment 0.45 gives the name
                // board-run-0450ms; the padding keeps the pictures in order of time.
                const Seconds start = game.elapsed();
                for (const double moment : moments) {
                    runTo(game, start + Seconds(moment));
                    shoot(fmt::format("board-{}-{:04.0f}ms", name, moment * 1000));
                }
            }};
}

TextLevel levelAround(const std::string& middle, int goal = 9000) {
    return {.board = boardAround(middle), .roofed = false, .amount = goal, .kinds = {1, 2, 3, 4, 5, 6}};
}

Scene swapped(const std::string& name, const std::string& middle, std::vector<double> moments,
              Swap swap = ACROSS_THE_MIDDLE, int goal = 9000) {
    return effect(
        name, levelAround(middle, goal), [swap](Driver& game) { swipe(game, swap); }, std::move(moments));
}

Scene booster(const std::string& name, BoosterType type, std::vector<double> moments,
              std::optional<Cell> target = {}) {
    // The 0 in the button's name is fixed, so this suits types of one digit. Without a target the
    // press is the whole action, as in "tractor-rows", which shows the board before a cell is
    // tapped.
    const auto act = [type, target](Driver& game) {
        game.press(fmt::format("booster_button_0{}", static_cast<int>(type)));
        if (target)
            game.tap(centreOf(*target));
    };
    return effect(name, levelAround("5s 4w H"), act, std::move(moments));
}

std::vector<Scene> scenes() {
    // With "5 1 6" in columns 3 to 5, the 1 moves from column 4 to column 3 and joins the 1s in
    // columns 1 and 2 for a run of three.
    constexpr Swap INTO_THE_RUN{{4, 4}, {4, 3}};
    // The three lines are rows 6 to 8. Swapping columns 3 and 2 of row 6 turns "1 1 2 1" into "1 1
    // 1 2", which makes the run that sets off the scene.
    const TextLevel stuck{.board = "1 1 2 1 / R R R R R R R / 2 3 4 2 3 4 2", .spareMove = false};
    return {
        effect("hint", levelAround("5s 4w H"), [](Driver&) {}, {1.7}),
        swapped("run", "5 1 6", {0.45, 0.75}, INTO_THE_RUN),
        swapped("sparkling", "5 1s 6", {0.7, 0.95, 1.15, 1.5}, INTO_THE_RUN),
        swapped("wheel", "5 1w 6", {0.9, 1.6, 2.3}, INTO_THE_RUN),
        swapped("horseshoe", "H 3 6", {1.7, 3.0, 5.3, 6.5}),
        effect("eggs", {"1 2 3 4 / E E 2 E"},
               [](Driver& game) {
                   // Row 8 goes from "E E 2 E" to "E E E 2", three eggs in a row.
                   swipe(game, {{8, 3}, {8, 2}});
               },
               {0.45, 0.7, 1.1}),
        effect("licorice", {"L 3 1 1 2 1"},
               [](Driver& game) {
                   // Row 8 becomes "L 3 1 1 1 2", a run in columns 2 to 4.
                   swipe(game, {{8, 5}, {8, 4}});
               },
               {0.8, 1.4}),
        swapped("two-wheels", "2w 4w 6", {1.2, 2.8}),
        swapped("two-sparkling", "2s 4s 6", {1.05}),
        swapped("wheel-sparkling", "5w 4s 6", {1.05, 1.6}),
        swapped("horseshoe-sparkling", "H 3s 6", {2.8, 4.3, 6.8}),
        swapped("horseshoe-wheel", "H 3w 6", {3.0, 5.9}),
        swapped("two-horseshoes", "H H 6", {3.0, 5.5, 7.6}),
        swapped("shooting-stars", "5 1 6", {1.9, 2.3, 2.7, 3.0}, INTO_THE_RUN, 50),
        effect("shuffle", stuck,
               [](Driver& game) {
                   swipe(game, {{6, 3}, {6, 2}});
               },
               {1.5}),
        effect("no-way-on", {.board = "1 1 2 1", .spareMove = false},
               [](Driver& game) {
                   swipe(game, {{8, 3}, {8, 2}});
               },
               {4}),
        booster("sickle", BOOSTER_SICKLE, {0.7, 1.15}, Cell{6, 2}),
        booster("tractor-rows", BOOSTER_TRACTOR, {0.5}),
        booster("tractor", BOOSTER_TRACTOR, {1.1, 1.7}, Cell{6, 2}),
        booster("tornado", BOOSTER_TORNADO, {0.3, 0.8}),
        booster("gift", BOOSTER_GIFT, {1.0, 1.7}),
        booster("watering-can", BOOSTER_WATERING_CAN, {0.6, 1.2}),
    };
}

const TourArea BOARD(scenes);

} // namespace

} // namespace playtest
