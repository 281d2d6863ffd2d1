/*
 * Four scenes walk a driven game through its loading, its top bar, its item shop and its booster
 * pack, and take named pictures on the way. The scene functions share nothing but the driver they
 * are given, so the steps within one build on each other and must keep their order. scenes() pairs
 * them with their names and one common set of starting options, and the static AREA passes that
 * function on.
 */
#include "playtest/MapPlay.h"
#include "playtest/commands/Tour.h"

namespace playtest {
namespace {

// Waited after a shop page is opened, before its picture is taken.
constexpr Seconds TILES_TIME = 1.2s;

void loading(Driver& game, const Shoot& shoot) {
    // The game is started anew so that the first picture falls 0.6 seconds into a launch.
    game.quit();
    game.launch();
    game.wait(0.6s);
    shoot("shell-loading");
    game.wait(BOARD_TIME);
    game.loseContext();
    shoot("shell-context-lost");
}

void topBar(Driver& game, const Shoot& shoot) {
    game.wait(BOARD_TIME);
    choose(game, "button_bl");
    shoot("shell-credits");
    choose(game, "close_button");
    choose(game, "box_lives");
    game.wait(TILES_TIME);
    shoot("shop-lives");
    game.drag({900, 400}, {100, 400});
    game.press("500");
    game.wait(0.6s);
    shoot("shop-lives-bought");
}

void itemShop(Driver& game, const Shoot& shoot) {
    choose(game, "shop_button");
    game.wait(TILES_TIME);
    shoot("shop-bundles");
    game.press("20000");
    game.wait(0.6s);
    shoot("shop-bundles-bought");
    game.wait(1.5s);
    // Two drags of 800 to the left carry the row further than the single one in topBar.
    game.drag({900, 400}, {100, 400});
    game.drag({900, 400}, {100, 400});
    shoot("shop-bundles-end");
    chooseText(game, "SINGLE_SHOP");
    game.wait(TILES_TIME);
    shoot("shop-singles");
    game.press("700");
    game.wait(0.6s);
    shoot("shop-singles-bought");
}

void boosterPack(Driver& game, const Shoot& shoot) {
    game.level(2);
    game.wait(3s);
    choose(game, "booster_big_02");
    shoot("shop-booster-pack");
}

std::vector<Scene> scenes() {
    const Options shopper = progress(20, 2, {{"savedApples", 42345}, {"savedLives", 3}, {"timestamp", 4e12}});
    return {{"shell-loading", shopper, loading},
            {"shop-top-bar", shopper, topBar},
            {"shop-items", shopper, itemShop},
            {"shop-booster-pack", shopper, boosterPack}};
}

const TourArea AREA(scenes);

} // namespace
} // namespace playtest
