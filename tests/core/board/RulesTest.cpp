/*
 * Pins down the rules of the board by playing small boards written as text and comparing the
 * picture, the score and the turns left. Most tests hand a table of single moves to check(), which
 * plays each on a fresh level of one shared game; licorice over several moves and the boosters
 * have loops of their own. A picture is taken either just before the fall, when the holes are
 * still where the move made them, or once the board is at rest. The board has to settle before the
 * next level is played.
 */
#include "core/entities/Booster.h"
#include "core/screens/InGame.h"
#include "core/screens/game/Attempt.h"
#include "playtest/TextBoard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace playtest {

using namespace harvelle;

namespace {

/// When the board is compared: just before anything falls, or when it waits for the player again.
enum Moment { HARVESTED, SETTLED };

struct Move {
    const char* name;
    const char* before;
    // From and to, each as row and column, with row 0 the first in the text. The order matters: in
    // "four" the sparkling piece appears at the second cell, {1, 2}, and a pair of special pieces
    // goes off around it.
    Swap swap;
    const char* after;
    int score;
    Moment moment = HARVESTED;
};

void waitFor(TextBoard& game, Moment moment) {
    if (moment == SETTLED)
        return settle(game);
    // A refused swap leads to no drop, so such a move has to be compared SETTLED or this wait runs
    // out.
    game.waitUntil([] { return currentAttempt().innerState() == InnerState::VERTICAL_DROP; }, 30s,
                   "the drop");
}

// The cost is the number of turns that each move in the table takes from the 20 of a level: 1, or
// 0 for refused swaps.
void check(std::initializer_list<Move> moves, int cost = 1) {
    TextBoard game;
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        game.play({move.before});
        game.swap(move.swap);
        waitFor(game, move.moment);
        EXPECT_EQ(game.picture(), move.after);
        EXPECT_EQ(game.score(), move.score);
        EXPECT_EQ(game.turnsLeft(), 20 - cost);
        // Lets the fall and any cascade finish, so that they cannot run into the next level.
        settle(game);
    }
}

// In the pictures "/" parts the rows, "_" is an emptied cell and digits are kinds of piece; "s"
// marks a sparkling piece, "w" a wheel, "H" is a horseshoe and "R" a rock. A piece in a run scores
// 50. The row of five that joins a column has 5 + 3 - 1 = 7 pieces, hence 350, and leaves a wheel
// rather than a horseshoe. The wheel that scores its run again gets 150 for the run and 8 * 50 for
// its neighbours, two of which were in the run: 550.
TEST(BoardRules, RunsAndSpecialPieces) {
    check({
        {"three", "1 1 2 1", {{0, 3}, {0, 2}}, "_ _ _ 2", 150},
        {"four", "2 3 1 3 / 1 1 2 1", {{0, 2}, {1, 2}}, "2 3 2 3 / _ _ 1s _", 200},
        {"five", "2 3 1 3 2 / 1 1 2 1 1", {{0, 2}, {1, 2}}, "2 3 2 3 2 / _ _ H _ _", 250},
        {"corner", "1 2 3 / 1 3 2 / 2 1 1 / 1 2 3", {{3, 0}, {2, 0}}, "_ 2 3 / _ 3 2 / 1w _ _ / 2 2 3", 250},
        {"a row of five joins a column",
         "R R 1 R R / 1 1 2 1 1 / R R 1 R R / R R 1 R R",
         {{0, 2}, {1, 2}},
         "R R 2 R R / _ _ 1w _ _ / R R _ R R / R R _ R R",
         350},
        {"two runs at once", "1 1 2 / 2 2 1", {{0, 2}, {1, 2}}, "_ _ _ / _ _ _", 300},
        {"a sweep of the row spares eggs and rocks",
         "1s 1 2 1 3 e R 4",
         {{0, 3}, {0, 2}},
         "_ _ _ _ _ e R _",
         200},
        {"a sweep of the column",
         "1s 4 / 1 3 / 2 4 / 1 3 / 3 4",
         {{3, 0}, {2, 0}},
         "_ 4 / _ 3 / _ 4 / _ 3 / _ 4",
         200},
        {"a wheel scores its run again",
         "2 3 2 3 / 1 1w 4 1 / 3 2 3 2",
         {{1, 3}, {1, 2}},
         "_ _ _ 3 / _ _ _ 4 / _ _ _ 2",
         550},
        {"a sweep sets off a wheel",
         "4 3 4 3 4 3 / 1s 1 2 1 3 2w",
         {{1, 3}, {1, 2}},
         "4 3 4 3 _ _ / _ _ _ _ _ _",
         300},
        {"a sweep sets off a horseshoe",
         "R R R R R 4 R 4 / 1s 1 2 1 R H R R",
         {{1, 3}, {1, 2}},
         "R R R R R _ R _ / _ _ _ _ R _ R R",
         300},
        {"a horseshoe spares the covered", "H 1 2 1 3 1***", {{0, 0}, {0, 1}}, "_ _ 2 _ 3 1***", 100},
        {"a horseshoe takes coins", "H $ 2 $", {{0, 1}, {0, 0}}, "_ _ 2 _", 100},
        {"coins", "$ $ 2 $", {{0, 3}, {0, 2}}, "_ _ _ 2", 0},
        {"whole eggs", "e e 2 e", {{0, 3}, {0, 2}}, "_ _ E 2", 0, SETTLED},
        {"cracked eggs", "E E 2 E", {{0, 3}, {0, 2}}, "_ _ _ 2", 50, SETTLED},
        {"hatched eggs", "K K 2 K", {{0, 3}, {0, 2}}, "_ _ _ 2", 50, SETTLED},
    });
}

// Where a cover or blocker is tested, the swap would otherwise make a run: "1 1 F 1" would become
// "1 1 1 F". So only the cover or blocker can be what refuses it.
TEST(BoardRules, RefusedSwapsCostNothing) {
    check(
        {
            {"no run", "1 2 1 1", {{0, 2}, {0, 1}}, "1 2 1 1", 0, SETTLED},
            {"a lone special piece", "1w 2 3", {{0, 0}, {0, 1}}, "1w 2 3", 0, SETTLED},
            {"horseshoe and egg", "H e", {{0, 0}, {0, 1}}, "H e", 0, SETTLED},
            {"animal and horseshoe", "C H / R R", {{0, 0}, {0, 1}}, "C H / R R", 0, SETTLED},
            {"a fence in the row", "1# 1 2 1", {{0, 3}, {0, 2}}, "1# 1 2 1", 0, SETTLED},
            {"onto ice", "1 1 2*** 1", {{0, 3}, {0, 2}}, "1 1 2*** 1", 0, SETTLED},
            {"from under ice", "1 1 2 1***", {{0, 3}, {0, 2}}, "1 1 2 1***", 0, SETTLED},
            {"onto a blocker", "1 1 F 1", {{0, 3}, {0, 2}}, "1 1 F 1", 0, SETTLED},
        },
        0);
}

// Two wheels clear five by five cells around {2, 2}, so only column 5 is left. Two sparkling
// pieces clear one row and one column, a wheel with a sparkling piece three of each. The flower in
// "1w 2s F" lies in both the rows and the columns cleared around {0, 1}, so it grows twice. A
// horseshoe turns the pieces of its partner's kind into copies of the partner: the 1 at column 4
// becomes a wheel and takes columns 3 to 5.
TEST(BoardRules, PairsOfSpecialPieces) {
    check({
        {"two wheels",
         "1 2 1 2 1 2 / 3 4 3 4 3 4 / 1 2 1w 2w 1 2 / 3 4 3 4 3 4 / 1 2 1 2 1 2",
         {{2, 3}, {2, 2}},
         "_ _ _ _ _ 2 / _ _ _ _ _ 4 / _ _ _ _ _ 2 / _ _ _ _ _ 4 / _ _ _ _ _ 2",
         1200},
        {"two sparkling",
         "3 4 3 4 / 1 2s 1s 2 / 3 4 3 4",
         {{1, 2}, {1, 1}},
         "3 _ 3 4 / _ _ _ _ / 3 _ 3 4",
         100},
        {"wheel and sparkling",
         "1 2 1 2 1 / 3 4 3 4 3 / 1 2 1s 2w 1 / 3 4 3 4 3 / 1 2 1 2 1",
         {{2, 3}, {2, 2}},
         "1 _ _ _ 1 / _ _ _ _ _ / _ _ _ _ _ / _ _ _ _ _ / 1 _ _ _ 1",
         50},
        {"wheel and sparkling hit the middle twice", "1w 2s F", {{0, 0}, {0, 1}}, "_ _ F++", 50},
        {"horseshoe and sparkling",
         "R R 1*** R / H 1s R 1",
         {{1, 0}, {1, 1}},
         "R R 1*** R / _ _ R _",
         100,
         SETTLED},
        {"horseshoe and wheel", "H 1w 2 3 1 4 1s", {{0, 0}, {0, 1}}, "_ _ 2 _ _ _ 1s", 100, SETTLED},
        {"a thrown wheel stays under ice", "H 1w R 1*** 2", {{0, 0}, {0, 1}}, "_ _ R 1w** _", 50, SETTLED},
        // The roof's nine rocks and six eggs score too.
        {"two horseshoes",
         "H H e C R 1*** F / R R R R R R R",
         {{0, 0}, {0, 1}},
         "_ _ _ C R 1** F+ / R R R R R R R",
         1400},
    });
}

// A run hits the blockers beside it, but ice there only gives way over an ice cube, not over a
// plain piece. A piece under ice or a fence helps to make a run and loses a layer of its cover
// instead of being taken, so "1*** 1 2 1" scores 100, not 150. A fence does so in a column, while
// in a row it stops the run. Dirt belongs to the cell: it thins under a run and stays when the
// piece goes.
TEST(BoardRules, BlockersAndCovers) {
    // Turns "X 1 1 2 1" into "X 1 1 1 2", so the run ends right beside the piece under test in
    // column 0.
    constexpr Swap LAST_OF_FIVE{{0, 4}, {0, 3}};
    check({
        {"ice cube", "I 1 1 2 1", LAST_OF_FIVE, "_ _ _ _ 2", 150},
        {"ice cube under ice", "I*** 1 1 2 1", LAST_OF_FIVE, "I** _ _ _ 2", 150},
        {"ice cube behind a fence", "I# 1 1 2 1", LAST_OF_FIVE, "I _ _ _ 2", 150},
        {"dry crop", "D 1 1 2 1", LAST_OF_FIVE, "D+ _ _ _ 2", 150},
        {"a flower grows once for two hits",
         "1 1 2 1 / R F 1 R / R R 1 R",
         {{0, 3}, {0, 2}},
         "_ _ 1w 2 / R F+ _ R / R R _ R",
         250},
        {"a fence shields its piece", "F# 1 1 2 1", LAST_OF_FIVE, "F _ _ _ 2", 150},
        {"ice beside a run is whole", "3*** 1 1 2 1", LAST_OF_FIVE, "3*** _ _ _ 2", 150},
        {"ice in a run", "1*** 1 2 1", {{0, 3}, {0, 2}}, "1** _ _ 2", 100},
        {"a fence heads a vertical run", "1# R / 1 R / 2 1", {{2, 1}, {2, 0}}, "1 R / _ R / _ 2", 100},
        {"dirt", "1~~ 1~ 2 1~~", {{0, 3}, {0, 2}}, "_~ _ _ 2~~", 150},
        {"licorice spreads", "L 3 1 1 2 1", {{0, 5}, {0, 4}}, "L L _ _ _ 2", 150, SETTLED},
        {"licorice spares the special and the covered",
         "3s L 3*** 1 1 2 1",
         {{0, 6}, {0, 5}},
         "3s L 3*** _ _ _ 2",
         150,
         SETTLED},
        {"a hit holds licorice back", "3 L L 1 1 2 1", {{0, 6}, {0, 5}}, "3 L _ _ _ _ 2", 150, SETTLED},
        {"so do eggs that merge beside it", "3 L e e 2 e", {{0, 5}, {0, 4}}, "3 L _ _ E 2", 0, SETTLED},
    });
}

/// One of the moves played one after another on one board, for the rules that show only on a later move.
struct Turn {
    Swap swap;
    const char* after;
    // The total since the story began, not the gain of this turn: 150, then 300, then 450.
    int score;
};

// The rows of rocks keep the moves apart, so that a run in one row neither hits nor feeds another.
// In the second story the last 3 is out of reach of the first monster; only the one made by move 1
// can spread to it.
TEST(BoardRules, OverSeveralMoves) {
    const struct {
        const char* name;
        const char* before;
        std::vector<Turn> turns;
        bool lazyLicorice = false;
    } STORIES[] = {
        {"licorice spreads again after a move that cut it",
         "3 L L 1 1 2 1 / R R R R R R R / R R R 4 4 5 4",
         {{{{0, 6}, {0, 5}}, "3 L _ _ _ _ 2 / R R R R R R R / R R R 4 4 5 4", 150},
          {{{2, 6}, {2, 5}}, "L L _ _ _ _ 2 / R R R R R R R / R R R _ _ _ 5", 300}}},
        {"licorice spreads from the monsters that it made",
         "L 3 3 R R R R / R R R R R R R / R R R 1 1 2 1 / R R R R R R R / R R R 4 4 5 4",
         {{{{2, 6}, {2, 5}},
           "L L 3 R R R R / R R R R R R R / R R R _ _ _ 2 / R R R R R R R / R R R 4 4 5 4",
           150},
          {{{4, 6}, {4, 5}},
           "L L L R R R R / R R R R R R R / R R R _ _ _ 2 / R R R R R R R / R R R _ _ _ 5",
           300}}},
        // Lazy licorice skips two spreads; the cut adds a third, after them.
        {"lazy licorice and a cut hold the spread back for three moves",
         "3 L L 1 1 2 1 / R R R R R R R / R R R 4 4 5 4 / 5 6 5 5 R R R / R R R 3 2 3 3",
         {{{{0, 6}, {0, 5}},
           "3 L _ _ _ _ 2 / R R R R R R R / R R R 4 4 5 4 / 5 6 5 5 R R R / R R R 3 2 3 3",
           150},
          {{{2, 6}, {2, 5}},
           "3 L _ _ _ _ 2 / R R R R R R R / R R R _ _ _ 5 / 5 6 5 5 R R R / R R R 3 2 3 3",
           300},
          {{{3, 0}, {3, 1}},
           "3 L _ _ _ _ 2 / R R R R R R R / R R R _ _ _ 5 / 6 _ _ _ R R R / R R R 3 2 3 3",
           450},
          {{{4, 3}, {4, 4}},
           "L L _ _ _ _ 2 / R R R R R R R / R R R _ _ _ 5 / 6 _ _ _ R R R / R R R 2 _ _ _",
           600}},
         true},
    };

    TextBoard game;
    for (const auto& story : STORIES) {
        SCOPED_TRACE(story.name);
        game.store().set("boosterPregame", {0, 0, 0, 1});
        // Set for each story, also to false, and before play(), so that the level starts with the
        // right choice.
        InGame::getInstance().initBoosters[BOOSTER_PREGAME_LAZY_LICOURICE] = story.lazyLicorice;
        game.play({story.before});
        for (int move = 1; const Turn& turn : story.turns) {
            SCOPED_TRACE(fmt::format("move {}", move++));
            game.swap(turn.swap);
            settle(game);
            EXPECT_EQ(game.picture(), turn.after);
            EXPECT_EQ(game.score(), turn.score);
        }
    }
}

// These compare the board at rest; no new pieces come in, so holes remain. Pieces fall straight
// down, through gaps too, and slide diagonally into a cell that nothing above can fill. In "past a
// blocker" the 3 drops to the bottom row, and the 2 follows and slips under the rock into column
// 1. In "a cell waits for the piece above" the 2 takes the bottom of column 0, not the 4 beside
// it. The cascade lines up three 2s after the fall, which brings 150 more.
TEST(BoardRules, Gravity) {
    check({
        {"across a gap",
         "2 R / . R / 1 R / 1 R / 3 1",
         {{4, 1}, {4, 0}},
         "_ R / . R / _ R / _ R / 2 3",
         150,
         SETTLED},
        {"past a blocker",
         "2 R R R / 3 R R R / 1 1 4 1",
         {{2, 3}, {2, 2}},
         "_ R R R / _ R R R / 3 2 _ 4",
         150,
         SETTLED},
        {"a cell waits for the piece above",
         "2 R R / 1 3 R / 1 4 R / 2 1 R",
         {{3, 1}, {3, 0}},
         "_ R R / _ _ R / 3 4 R / 2 2 R",
         150,
         SETTLED},
        {"ice holds its piece",
         "2*** R R R / 1 1 4 1",
         {{1, 3}, {1, 2}},
         "2*** R R R / _ _ _ 4",
         150,
         SETTLED},
        {"a cascade",
         "2 R R / 1 R R / 3 1 R / 1 2 2",
         {{2, 1}, {2, 0}},
         "_ R R / _ R R / _ _ R / _ 3 _",
         300,
         SETTLED},
        {"an animal arrives",
         "C R / 1 R / 1 R / 2 1",
         {{3, 1}, {3, 0}},
         "_ R / _ R / _ R / _ 2",
         150,
         SETTLED},
    });
}

TEST(BoardRules, Boosters) {
    const struct {
        const char* name;
        BoosterType type;
        const char* before;
        // Empty for a booster that acts as soon as it is pressed.
        std::optional<Cell> target;
        const char* after;
        int score;
    } USES[] = {
        {"sickle", BOOSTER_SICKLE, "1 2 3", Cell{0, 1}, "1 _ 3", 50},
        {"sickle on a rock", BOOSTER_SICKLE, "1 R 3", Cell{0, 1}, "1 R 3", 50},
        {"sickle on a whole egg", BOOSTER_SICKLE, "1 e 3", Cell{0, 1}, "1 E 3", 50},
        {"sickle on a cracked egg", BOOSTER_SICKLE, "1 E 3", Cell{0, 1}, "1 _ 3", 100},
        {"the drop waits for the sickle's wheel", BOOSTER_SICKLE, "1 2w 3 4", Cell{0, 1}, "_ _ _ 4", 150},
        {"tractor", BOOSTER_TRACTOR, "1 2 R 3*** / 3 4 3 4", Cell{0, 3}, "_ _ R 3** / 3 4 3 4", 200},
        {"the drop waits for the tractor's wheel", BOOSTER_TRACTOR, "1 2w / 3 4", Cell{0, 1}, "_ _ / _ _",
         200},
        // The roof's nine rocks and six eggs score too.
        {"tornado", BOOSTER_TORNADO, "1 2w C 3*** / R R R R", {}, "_ _ C 3** / R R R R", 1100},
        {"watering can", BOOSTER_WATERING_CAN, "F 1 D F#", {}, "F+ 1 D F+#", 0},
    };

    TextBoard game;
    for (const auto& use : USES) {
        SCOPED_TRACE(use.name);
        game.play({use.before});
        game.pressBooster(use.type);
        if (use.target)
            game.tapCell(*use.target);
        waitFor(game, HARVESTED);
        EXPECT_EQ(game.picture(), use.after);
        EXPECT_EQ(game.score(), use.score);
        settle(game);
        // The stock is taken some time after the booster has done its work, so it is read late.
        game.wait(2s);
        // One of two is used up, and no turn is spent.
        EXPECT_EQ(Booster(use.type).inventory(), 1);
        EXPECT_EQ(game.turnsLeft(), 20);
    }
}

} // namespace

} // namespace playtest
