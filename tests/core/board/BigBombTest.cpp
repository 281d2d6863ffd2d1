#include "playtest/TextBoard.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

// The white flash comes with the burst, stays for 0.4 s and fades in 2 s; the bomb is gone 2.1 s after its
// burst.
TEST(BigBomb, KeepsItsGlowAtFullLightWhileTheWhiteFlashFades) {
    TextBoard game;
    game.play({"H H 6"});
    game.swap({{0, 0}, {0, 1}});
    game.waitFor("horseshoe_big", 10s);
    game.waitUntil([&] { return !game.sees("horseshoe_big"); }, 10s, "the burst");

    const Seconds burst = game.elapsed();
    while (game.elapsed() - burst < 2s) {
        const std::optional<Sight> glow = game.find("horseshoe_big_glow");
        ASSERT_TRUE(glow) << (game.elapsed() - burst).count() << " s after the burst";
        EXPECT_DOUBLE_EQ(glow->node->alpha(), 1);
        game.step();
    }
    game.wait(0.2s);
    EXPECT_FALSE(game.sees("horseshoe_big_glow"));
}

} // namespace
} // namespace playtest
