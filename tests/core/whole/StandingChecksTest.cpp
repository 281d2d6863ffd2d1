// The checks that watch every run must be able to fail.

#include "Game.h"
#include "core/ui/HUD.h"
#include "playtest/MapPlay.h"
#include "playtest/ScreenChecks.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;

// Each case pairs words from the expected failure with the act that provokes it, and gets a game
// of its own so that one breach cannot hide another.
TEST(StandingChecks, NoticeWhatMustNeverHappen) {
    const std::pair<const char*, void (*)(Driver&)> cases[]{
        {"has -1 apples", [](Driver&) { HUD::getHUDInstance().subApples(1); }},
        {"completed levels fell", [](Driver& game) { game.store().set("levelsCompleted", 2); }},
        {"stars of level 2 fell",
         [](Driver& game) {
             game.store().set("levelsStars", {0, 3, 2, 3});
         }},
        {"dead end", [](Driver&) { Game::getInstance().setTouchable(false); }},
        {"two lives", [](Driver&) { HUD::getHUDInstance().subLives(2); }},
        {"the HUD lies over a level",
         [](Driver& game) {
             game.level(2);
             HUD::getHUDInstance().fadeIn();
         }},
    };
    for (const auto& [reason, spoil] : cases) {
        Driver game(progress(3));
        game.watch(ScreenChecks());
        game.start();
        // Lets the checks see a sound state first; a fall in levels or stars shows only against an
        // earlier value.
        game.wait(1s);
        spoil(game);
        // The checks run inside wait(), so the Failure is expected from that call and not from
        // spoil().
        EXPECT_THAT([&] { game.wait(3min); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace harvelle
