#include "core/entities/Booster.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Util.h"
#include "playtest/TextBoard.h"

#include <gtest/gtest.h>

namespace playtest {

using namespace harvelle;

namespace {

/// Whether a touch on a booster button would reach it, through the real hit test.
bool columnTakesTouches() {
    const display::Node* button = GameUI::getInstance().getBoosterView(BOOSTER_SICKLE);
    for (const display::Node* hit = Util::stage().hitTest(button->globalBounds().center()); hit;
         hit = hit->parent()) {
        if (hit == button)
            return true;
    }
    return false;
}

TEST(BoosterTiming, TheColumnTakesTouchesAsTheBoosterEndsAndItsStockGoesWithTheLight) {
    const struct {
        const char* name;
        BoosterType type;
        std::optional<Cell> row;
        Seconds column; ///< from the touch that set the booster off
    } USES[] = {
        {"tornado", BOOSTER_TORNADO, {}, 3s},
        {"gift box", BOOSTER_GIFT, {}, 1.5s},
        {"tractor, when its drive ends", BOOSTER_TRACTOR, Cell{1, 0}, 2s},
    };

    TextBoard game;
    for (const auto& use : USES) {
        SCOPED_TRACE(use.name);
        game.play({"1 2 3 4 / 2 3 4 1 / 3 4 1 2"});
        ASSERT_TRUE(columnTakesTouches());
        Seconds start = game.elapsed();
        game.pressBooster(use.type);
        if (use.row) {
            start = game.elapsed();
            game.tapCell(*use.row);
        }
        EXPECT_FALSE(columnTakesTouches());
        game.waitUntil(columnTakesTouches, 10s, "the booster column");
        EXPECT_NEAR((game.elapsed() - start).count(), use.column.count(), 2.5 * platform::FRAME.count());

        EXPECT_EQ(Booster(use.type).inventory(), 2);
        game.wait(0.3s);
        EXPECT_EQ(Booster(use.type).inventory(), 1);
        settle(game);
    }
}

TEST(BoosterTiming, ABoosterIsRefusedUntilTheLastOneIsCharged) {
    TextBoard game;
    // Nothing falls after the tornado, so the board waits again before its stock is taken.
    game.play({"R R / R R"});
    game.pressBooster(BOOSTER_TORNADO);
    game.waitUntil(columnTakesTouches, 10s, "the booster column");
    ASSERT_TRUE(currentAttempt().waitsForPlayer());
    ASSERT_EQ(Booster(BOOSTER_TORNADO).inventory(), 2);

    game.pressBooster(BOOSTER_TORNADO);
    EXPECT_TRUE(currentAttempt().waitsForPlayer());
    game.wait(5s);
    EXPECT_EQ(Booster(BOOSTER_TORNADO).inventory(), 1);

    game.pressBooster(BOOSTER_TORNADO);
    EXPECT_FALSE(currentAttempt().waitsForPlayer());
    settle(game);
    EXPECT_EQ(Booster(BOOSTER_TORNADO).inventory(), 0);
}

TEST(Tornado, LeavesASpecialPieceThatKeepsItsCoverArmed) {
    TextBoard game;
    // The rocks keep the wheel's fence from breaking with the pieces beside it.
    game.play({"1* R R / R 2w# R"});
    game.pressBooster(BOOSTER_TORNADO);
    game.wait(1s);
    EXPECT_EQ(game.picture(), "1** R R / R 2w R");
    game.wait(3s);

    // Were it spent, the sickle would take the wheel alone.
    game.pressBooster(BOOSTER_SICKLE);
    game.tapCell({1, 1});
    game.waitUntil([] { return currentAttempt().innerState() == InnerState::VERTICAL_DROP; }, 10s,
                   "the drop");
    EXPECT_EQ(game.picture(), "1* R R / R _ R");
}

} // namespace

} // namespace playtest
