/*
 * Checks how a level file becomes a record, and that a faulty file gives none. One small valid
 * file is built from text, and the tests change a single spot in it, so each failure has one
 * cause. Correct files are parsed directly and compared field by field. The faulty ones are put
 * among a running game's files and loaded by number, because there the log shows the reason. One
 * test plays a fractional time limit on a board.
 */
#include "core/controllers/LevelController.h"
#include "playtest/MapPlay.h"
#include "playtest/TextBoard.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes nine rows: eight alike and a last one that holds the interesting codes.
std::string grid(const std::string& name, const std::string& fill, const std::string& lastRow) {
    std::string rows;
    for (int row = 0; row < 8; ++row)
        rows += "<row>" + fill + "</row>";
    return "<" + name + ">" + rows + "<row>" + lastRow + "</row></" + name + ">";
}

const std::string ZEROS = "0, 0, 0, 0, 0, 0, 0, 0, 0";
// Spaces around the codes are uneven and some attributes are empty on purpose of the parsing test,
// which expects both to be accepted. The id of 7 differs from the number that the tests load it
// under.
const std::string LEVEL = R"(<level id="7" time="-1" moves="5" background="" tutorial="">)" +
                          grid("tiles", "1, 1, 1, 1, 1, 1, 1, 1, 1", "0, 26,33 , 48, 1, 1, 1, 1, 1") +
                          grid("initial_items", ZEROS, "19, 19, 13, 17, 0, 0, 0, 0, 0") +
                          grid("overlay", ZEROS, "0, 0, 0, 0, 0, 0, 0, 1, 2") + R"(
    <goals type="3" amount=""/>
    <stars><star>10</star><star>20</star><star>30</star></stars>
    <available><item type="1">true</item><item type="2">false</item><item type="55">true</item></available>
    </level>)";

// Changes the first match only. If the text is not found, replace throws, so a case that no longer
// fits the file cannot pass unnoticed.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelController, PutsTheFileUnderNineHiddenRows) {
    const Level level = LevelController::parse(2, LEVEL);
    // The number comes from the caller, not from the id of 7 in the file.
    EXPECT_EQ(level.levelId, 2);
    EXPECT_THAT((std::array{level.maxMoves, level.tutorial, level.goalAmount, level.fruits}),
                ElementsAre(5, 0, 0, 2));
    EXPECT_EQ(level.time, Level::NO_LIMIT);
    EXPECT_THAT(level.starsScore, ElementsAre(10, 20, 30));
    // Kinds marked false are left out, here 2.
    EXPECT_THAT(level.availableItems, ElementsAre(1, 55));
    EXPECT_THAT(level.mapTiles[0], testing::Each(TILE_NORMAL));
    // Nine hidden rows come first, so the file's last row, at index 8, ends up at 9 + 8 = 17.
    EXPECT_THAT(level.mapTiles[17], ElementsAre(0, 26, 33, 48, 1, 1, 1, 1, 1));
    EXPECT_EQ(level.mapItems[17][2], ITEM_ICECUBE);
    EXPECT_EQ(level.overlay[17][8], OVERLAY_FENCE);
}

TEST(LevelController, ATimeLimitMayHaveAFractionThatTheClockDrops) {
    // The record keeps the exact limit, while the clock cuts off the fraction: 29.99 gives 29, not
    // 30.
    for (const auto& [time, clock] : {std::pair{"30.5", 30}, {" 45 ", 45}, {"1", 1}, {"29.99", 29}}) {
        const Level level =
            LevelController::parse(2, edited(edited(LEVEL, R"(moves="5")", R"(moves="-1")"), R"(time="-1")",
                                             fmt::format(R"(time="{}")", time)));
        EXPECT_TRUE(level.isTimed()) << time;
        EXPECT_DOUBLE_EQ(level.time, std::stod(time));
        EXPECT_EQ(level.clockSeconds(), clock) << time;
        EXPECT_EQ(level.maxMoves, Level::NO_LIMIT);
    }
}

TEST(LevelController, AFractionalTimeLimitPlaysOnTheWholeSeconds) {
    TextBoard game;
    game.play({.board = "1 1 2 1", .moves = Level::NO_LIMIT, .time = 30.5});
    EXPECT_TRUE(game.sees("00:30"));
    game.swap({{0, 3}, {0, 2}});
    game.wait(10.5s);
    // In a timed level turnsLeft gives the seconds. The clock began at 30, and 10.5 seconds take
    // ten whole ones from it.
    EXPECT_EQ(TextBoard::turnsLeft(), 20);
}

TEST(LevelController, ABrokenFileGivesNoRecordAndOneLineWithTheFileAndTheReason) {
    // Each case replaces one piece of the valid file and names a part of the expected log line.
    // Cases with a bad time also switch the moves off where the complaint about two limits could
    // otherwise come first.
    const struct {
        std::string from, to, reason;
    } cases[] = {
        {"</stars>", "", "malformed"},
        {"<row>0, 26,33 , 48, 1, 1, 1, 1, 1</row>", "", "9 rows"},
        {"0, 26,33 ,", "26, 33,", "9 codes"},
        {"26,33", "26,34", "unknown code 34"},
        {"19, 19", "19, 15", "unknown code 15"},
        {"0, 1, 2<", "0, 1, 3<", "unknown code 3"},
        {"19, 19", "19, hen", "not a whole number"},
        {R"(type="3")", R"(type="9")", "goal type 9"},
        {R"(type="3")", R"(type="8")", "only a bonus level"},
        {R"(moves="5")", R"(moves="-1")", "neither"},
        {R"(moves="5")", R"(moves="99999999999")", "in range"},
        {R"(moves="5")", R"(moves="+5")", "not a whole number"},
        {R"(time="-1" moves="5")", R"(time="100000001" moves="-1")", "in range"},
        {R"(moves="5")", R"(moves="5.5")", "not a whole number"},
        {R"(time="-1")", R"(time="30.5")", "both"},
        {R"(time="-1")", R"(time="half")", "not a number"},
        {R"(time="-1" moves="5")", R"(time="nan" moves="-1")", "not a number"},
        {R"(time="-1" moves="5")", R"(time="inf" moves="-1")", "not a number"},
        {R"(time="-1" moves="5")", R"(time="0.5" moves="-1")", "under a second"},
        {"<star>30</star>", "", "3 scores"},
        {R"(type="55")", R"(type="17")", "unknown kind 17"},
        {R"(true</item><item type="2">false</item><item type="55">true)", "false", "no kind"},
    };
    Driver game(progress(1));
    game.start();
    // The file is replaced in the running game and the log emptied each time, so exactly one line
    // has to come from this very load.
    for (const auto& [from, to, reason] : cases) {
        game.files.texts["media/levels/level2.xml"] = edited(LEVEL, from, to);
        game.log.lines.clear();
        EXPECT_EQ(LevelController::getLevel(2), nullptr) << reason;
        EXPECT_THAT(game.log.lines, ElementsAre(AllOf(HasSubstr("level2.xml"), HasSubstr(reason))));
    }
    // Numbers that have no level give null as well, and do not throw.
    EXPECT_EQ(LevelController::getLevel(121), nullptr);
    EXPECT_EQ(LevelController::getLevel(7, true), nullptr);
}

} // namespace
} // namespace harvelle
