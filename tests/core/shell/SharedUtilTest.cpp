/*
 * Checks what the game keeps in its store: the defaults of a first start, the best results, the
 * stock of boosters, and how it copes with values of the wrong kind. Changes are made through
 * SharedUtil and read back from the raw store or after a restart, so that both the written form
 * and its reading are covered.
 */
#include "core/util/SharedUtil.h"
#include "playtest/MapPlay.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;
using nlohmann::json;

TEST(SharedUtil, OnlyTheFirstStartWritesTheDefaults) {
    Driver game;
    game.start();
    EXPECT_TRUE(Constants::isFirstStart);
    EXPECT_EQ(game.screen(), SCREEN_INGAME);
    EXPECT_THAT(game.stored("TEST_GROUP").get<int>(), testing::AnyOf(0, 1, 2, 3));
    // A list of the keys that matter here; others in the store are not compared.
    const json defaults = json::parse(R"({"firststart": 1, "savedLives": 5, "savedLivesMax": 5,
        "soundOnOff": true, "musicOnOff": true, "boosterPlusOne": [-1, 0, 0, 0, 0, 0, 0],
        "boosterPregame": [0, 0, 0, 0]})");
    for (const auto& [key, value] : defaults.items())
        EXPECT_EQ(game.stored(key), value) << key;

    SharedUtil::incrementBooster(BOOSTER_GIFT, 2);
    SharedUtil::saveLevelsDone(1);
    // The restart reads the same store, so the stock must survive and the game must open on the
    // welcome screen instead of a level.
    game.restart();
    EXPECT_FALSE(Constants::isFirstStart);
    EXPECT_EQ(game.screen(), SCREEN_WELCOME);
    EXPECT_EQ(SharedUtil::fetchBooster(BOOSTER_GIFT).inventory(), 2);
}

TEST(SharedUtil, KeepsTheBestOfAllTries) {
    Driver game(progress(9, 0));
    game.start();
    // The better value comes first, so the worse one after it must change nothing: the score stays
    // at 1200 rather than 600 and the levels at 10 rather than 9.
    for (const int value : {2, 1}) {
        SharedUtil::setAchievedStar(5, value);
        SharedUtil::setLevelScore(3, value * 600);
        SharedUtil::saveLevelsDone(8 + value);
    }
    EXPECT_EQ(SharedUtil::getStarsAchieved(), 2);
    EXPECT_EQ(game.stored("levelscorse").at(3), 1200);
    EXPECT_EQ(game.stored("levelsCompleted"), 10);
}

TEST(SharedUtil, ALockedBoosterStaysLockedUntilItIsGivenAStock) {
    Driver game(progress(1, 3, {{"boosterPlusOne", {-1, 0, -1}}}));
    game.start();
    SharedUtil::fetchBooster(BOOSTER_SICKLE).setInventory(-4);
    // A negative stock becomes 0. The list is filled up to seven entries, and the locked tractor
    // is written as -1 in unsigned 32-bit form, which must still read as locked.
    EXPECT_EQ(game.stored("boosterPlusOne").dump(), "[-1,0,4294967295,0,0,0,0]");
    EXPECT_TRUE(SharedUtil::fetchBooster(BOOSTER_TRACTOR).isLocked());
    SharedUtil::incrementBooster(BOOSTER_TRACTOR, 3);
    // The lock is a stock of -1, so adding 3 leaves 2.
    EXPECT_EQ(SharedUtil::fetchBooster(BOOSTER_TRACTOR).inventory(), 2);
}

TEST(SharedUtil, AStoreFullOfNonsenseStillGivesAGame) {
    platform::MemoryStore::Values values;
    {
        Driver first;
        first.start();
        first.quit();
        values = first.store().values();
    }
    values.erase("firststart");
    // Keys that a first start need not have written are added by hand, so they get their nonsense
    // too.
    for (const char* key :
         {"levelsCompleted", "levelscorse", "chineseOpenBossSeals", "wheelPrizeDue", "applesDue"})
        values[key] = {};

    // Every key gets the same value in turn: wrong types, a fraction, numbers at or beyond the
    // limit of an int, and lists that are empty or hold the wrong things.
    for (const json& nonsense :
         json::parse(R"([null, "x", 1.5, 2147483647, 1e300, true, [], ["x", 1e99], {}])")) {
        SCOPED_TRACE(nonsense.dump());
        for (auto& [key, value] : values)
            value = nonsense;
        Driver game({.store = values});
        game.start();
        game.level(2);
        game.wait(1s);
        SharedUtil::setLevelScore(2, 100);
        SharedUtil::incrementBooster(BOOSTER_TORNADO, 1);
        SharedUtil::incrementBoosterPreGame(BOOSTER_PREGAME_COLOR_BOMB);
        // Whatever was stored, the player must have room for a life and no negative count.
        // Otherwise it is enough that nothing throws.
        EXPECT_GT(SharedUtil::loadLifesMax(), 0);
        EXPECT_GE(SharedUtil::loadLives(), 0);
    }
}

} // namespace
} // namespace harvelle
