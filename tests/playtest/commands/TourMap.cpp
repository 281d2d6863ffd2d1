/*
 * Pictures the map and the boxes that open on it, before and after a level. Each scene starts from
 * a store made by progress, whose extra entries bring about the situation, such as no lives or an
 * empty booster. The visiting functions then tap levels and buttons in order, and each step relies
 * on the box that the one before it opened or closed.
 */
#include "core/screens/mapscreen/MapContainer.h"
#include "playtest/MapPlay.h"
#include "playtest/commands/Tour.h"

#include <fmt/core.h>

namespace playtest {
namespace {

/// From the top of the map to its foot.
void lands(Driver& game, const Shoot& shoot) {
    const display::Node& map = harvelle::MapContainer::getInstance();
    double shownY = 0;
    // Each round pictures the map and drags it up by about 700. At the foot a drag no longer
    // changes y, so y equals shownY and the loop ends. As shownY begins at 0, the map must start
    // at some other y to be pictured at all.
    for (int screen = 1; map.y() != shownY; ++screen) {
        shownY = map.y();
        game.wait(0.5s);
        shoot(fmt::format("map-land-{:02}", screen));
        // The finger rests before it lifts, so that the map does not coast.
        game.touch(platform::TouchPhase::began, {5, 790});
        game.touch(platform::TouchPhase::moved, {5, 90});
        game.touch(platform::TouchPhase::moved, {5, 89.5});
        game.touch(platform::TouchPhase::ended, {5, 89.5});
    }
}

// The store sets boosterPregame to {3, 12, 0, 1}: the booster at index 0 is in stock and can be
// picked, the one at index 2 is not and brings up the offer to buy.
void preGame(Driver& game, const Shoot& shoot) {
    game.wait(BOARD_TIME);
    shoot("map-start");
    tapLevel(game, 4);
    choose(game, "booster_startup_00_big");
    shoot("map-pre-game");
    choose(game, "button_help");
    shoot("map-pre-game-help");
    choose(game, "close_button");
    choose(game, "booster_startup_02_big");
    shoot("map-pre-game-buy");
    choose(game, "close_button");
    // The first press closes the offer and this one the pre-game box, so that going back then
    // applies to the map.
    choose(game, "close_button");
    game.back();
    game.wait(BOARD_TIME);
    shoot("map-exit");
}

/// The pack bought from the pre-game box shows on its booster's button at once, without the buy mark.
void preGameBought(Driver& game, const Shoot& shoot) {
    tapLevel(game, 4);
    choose(game, "booster_startup_02_big");
    chooseText(game, "BUY");
    game.wait(BOARD_TIME);
    shoot("map-pre-game-bought");
}

void shopAnnouncement(Driver& game, const Shoot& shoot) {
    game.wait(BOARD_TIME);
    // The store marks the announcement as not yet done, so it is still due when this level is
    // tapped.
    tapLevel(game, 6);
    game.wait(1.2s);
    shoot("map-shop-announcement");
}

void noLives(Driver& game, const Shoot& shoot) {
    tapLevel(game, 30);
    game.wait(2s);
    shoot("map-no-lives");
}

void sway(Driver& game, const Shoot& shoot) {
    // Set before the level opens, so the tilt acts throughout the 4 seconds before the picture.
    game.system.tilt = platform::Acceleration{1, 0};
    game.level(2);
    game.wait(4s);
    shoot("map-sway");
}

void postGame(Driver& game, const Shoot& shoot) {
    skipToWin(9, 3);
    // Short enough to catch the stars in flight; the 2 seconds after the picture let them land.
    game.wait(0.8s);
    shoot("map-post-game-stars-flying");
    game.wait(2s);
    shoot("map-post-game-won");
    skipToLoss(92);
    game.wait(BOARD_TIME);
    shoot("map-post-game-lost");
    skipToWin(120, 1);
    game.wait(2s);
    chooseText(game, "CONTINUE");
    shoot("map-closing-message");
}

void seal(Driver& game, const Shoot& shoot) {
    game.wait(BOARD_TIME);
    shoot("map-seal");
    // While the level is sealed, a tap on it opens the seal's box. Once the seal has been opened,
    // the same tap below leads to the pre-game box.
    tapLevel(game, 120);
    shoot("map-seal-box");
    game.press("btnGreenLong");
    game.wait(0.7s);
    shoot("map-seal-opening");
    game.wait(2s);
    tapLevel(game, 120);
    shoot("map-pre-game-boss");
}

// The store's flag decides which offer appears: free when the bonus level has not been played,
// paid when it has. The name serves both the scene and its one picture.
Scene bonusLevel(const std::string& name, bool playedBefore) {
    return {name, progress(17, 2, {{"bonusLevelDone1", playedBefore}}),
            [name](Driver& game, const Shoot& shoot) {
                choose(game, "bonusLevel");
                shoot(name);
            }};
}

void boosterUnlocks(Driver& game, const Shoot& shoot) {
    for (const int level : {10, 15, 18, 25, 26}) {
        skipToWin(level, 2);
        game.wait(2s);
        // This press closes the result and uncovers the news of the booster; the one after the
        // picture clears that too, ready for the next win.
        choose(game, "close_button");
        shoot(fmt::format("map-booster-unlocked-{}", level));
        choose(game, "close_button");
    }
}

void wheel(Driver& game, const Shoot& shoot) {
    choose(game, "button_wheel");
    shoot("map-wheel-free");
    game.press("btnGreenLong");
    // Gives the wheel time to turn and stop at its prize; the wait after the picture lets the
    // prize be paid out.
    game.wait(4.6s);
    shoot("map-wheel-prize");
    game.wait(2.5s);
    shoot("map-wheel-paid");
}

std::vector<Scene> scenes() {
    return {
        {"map-lands", progress(120, 2), lands},
        {"map-pre-game", progress(4, 2, {{"boosterPregame", {3, 12, 0, 1}}}), preGame},
        {"map-pre-game-bought", progress(4, 2, {{"boosterPregame", {3, 12, 0, 1}}, {"savedApples", 5000}}),
         preGameBought},
        {"map-shop-announcement", progress(5, 3, {{"shopAnouncmentAlreadyDone", false}}), shopAnnouncement},
        {"map-no-lives", progress(30, 2, {{"savedLives", 0}}), noLives},
        {"map-sway", progress(20), sway},
        {"map-post-game", progress(8), postGame},
        {"map-seal", progress(119, 2, {{"savedApples", 5000}}), seal},
        bonusLevel("map-bonus-free", false),
        bonusLevel("map-bonus-paid", true),
        {"map-booster-unlocked", progress(9, 3, {{"boosterPlusOne", std::vector(7, -1)}}), boosterUnlocks},
        {"map-wheel", progress(7), wheel},
    };
}

const TourArea MAP(scenes);

} // namespace
} // namespace playtest
