/*
 * Plays whole attempts on boards that are written as text and checks the picture, the score, the
 * turns left and the state of the attempt. A test opens or plays a board, makes a swap, lets the
 * game settle or run for some seconds, and then looks. Two ways to count rows are in use:
 * `game.swap` and `tapCell` count from the first row of the text, while `swipe` and `centreOf`
 * take rows of the whole board, where the text stands at the bottom and row 8 is the last. A run
 * of three scores 150, which many of the expected scores build on.
 */
#include "core/screens/game/Attempt.h"
#include "core/entities/Booster.h"
#include "core/events/FarmEvents.h"
#include "core/screens/InGame.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "playtest/TextBoard.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace playtest {

using namespace harvelle;
using testing::ElementsAre;

namespace {

// Turns 1 1 2 1 into 1 1 1 2, a run of three in the first row of the text.
constexpr Swap LAST_OF_FOUR{{0, 3}, {0, 2}};

// Rows of nine cells, each drawn at random. The first row is there from the start, so a count
// below one still gives one row.
std::string randomRows(int count) {
    std::string rows = "? ? ? ? ? ? ? ? ?";
    while (--count > 0)
        rows += " / ? ? ? ? ? ? ? ? ?";
    return rows;
}

int countOnBoard(bool (Item::*is)() const) {
    const auto tiles = currentAttempt().board().visibleTiles();
    // Cells may be empty, so the piece is checked before it is asked.
    return static_cast<int>(
        std::ranges::count_if(tiles, [is](Tile* tile) { return tile->item() && (tile->item()->*is)(); }));
}

TEST(Attempt, DealsAStartBoardWithAMoveAndNoRun) {
    TextBoard game;
    for (int deal = 0; deal < 30; ++deal) {
        // Few kinds on a full board make chance runs likely, and the many deals give them room to
        // show up.
        game.open({.board = randomRows(8), .roofed = false, .kinds = {1, 2, 3, 23, 55}});
        EXPECT_TRUE(lookForMatches(currentAttempt().board()).empty());
        EXPECT_FALSE(BoardView(currentAttempt().board()).standingSwaps().empty());
    }
}

TEST(Attempt, DealsEvenWhereEveryKindIsRefusedAndGivesSpecialPiecesAVegetable) {
    TextBoard game;
    // The fifth cell lies between two $ and two e, and only these two kinds are dealt, so whatever
    // it gets makes a run. The deal has to take one of them rather than search for ever. The wheel
    // and the sparkling piece need a vegetable, though the level drops none.
    game.open({.board = "?w ?s $ $ ? e e", .kinds = {23, 55}});
    EXPECT_THAT(game.picture(), testing::MatchesRegex(R"([1-6]w [1-6]s \$ \$ [$e] e e)"));
}

TEST(Attempt, ACascadeEndsHoweverFewKindsFallIn) {
    TextBoard game;
    // With one or two kinds nearly everything that falls in matches again, so a cascade could go
    // on without end.
    for (const std::vector<int>& kinds : {std::vector{1}, {1, 2}, {1, 2, 3}, {55}, {23, 24}}) {
        SCOPED_TRACE(testing::PrintToString(kinds));
        game.play({.board = randomRows(8), .roofed = false, .kinds = kinds});
        const std::vector<Swap> swaps = BoardView(currentAttempt().board()).standingSwaps();
        // `front` on an empty list would be undefined, so this has to stop the test.
        ASSERT_FALSE(swaps.empty());
        swipe(game, swaps.front());
        EXPECT_NO_THROW(settle(game));
    }
}

TEST(Attempt, KeepsTheWholeRimOfANineRowBoardOnEveryScreen) {
    for (const char* screen : {"1024x768", "1280x800", "1920x1080", "2340x1080", "2560x1080"}) {
        SCOPED_TRACE(screen);
        // A new game for each screen, as the size is given when it is made.
        TextBoard game({.screen = platform::desktop::ScreenSize::parse(screen)});
        game.play({.board = randomRows(9), .roofed = false, .kinds = {1, 2, 3, 4}});
        const Rect stage = Util::stageRect();
        const Rect strip = currentAttempt().ui().getSpaceRectangle();
        int rims = 0;
        for (const Sight& sight : game.sights()) {
            if (!sight.words.starts_with("board_rim"))
                continue;
            ++rims;
            const Rect rim = sight.node->globalBounds();
            // Up and down the rim has to keep within the stage, and sideways within the strip that
            // the interface leaves free.
            EXPECT_GT(rim.y, stage.y);
            EXPECT_LT(rim.bottom(), stage.bottom());
            EXPECT_GT(rim.x, strip.x);
            EXPECT_LT(rim.right(), strip.right());
        }
        // Without this the test would also pass if no rim were drawn or its name changed.
        EXPECT_GT(rims, 0);
    }
}

TEST(Attempt, CentresTheBoardAndHidesTheRowsAbove) {
    for (const char* screen : {"1280x800", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(screen);
        TextBoard game({.screen = platform::desktop::ScreenSize::parse(screen)});
        game.play({.board = randomRows(8), .roofed = false, .kinds = {1, 2, 3, 4}});
        // Eight rows take up rows 1 to 8 of the board, so the middle lies halfway between the
        // centres of those two.
        EXPECT_NEAR((centreOf({1, 0}).y + centreOf({8, 0}).y) / 2, 400, 4);

        // The centre of the hidden row 0. Since y grows downwards, a piece or tile drawn in that
        // row would begin above it.
        const double top = centreOf({0, 0}).y;
        for (const Sight& sight : game.sights()) {
            if (sight.words.starts_with("item") || sight.words.starts_with("tile")) {
                EXPECT_GT(sight.bounds.y, top) << sight.words;
            }
        }
    }
}

TEST(Attempt, LightsATouchedPieceUntilTheTouchEndsOrIsDropped) {
    TextBoard game;
    game.play({"1 2 3"});
    game.touch(TouchPhase::began, centreOf({8, 1}));
    EXPECT_TRUE(game.sees("item_active"));
    // The touch has begun and is never ended. Leaving the game has to drop it, or the piece would
    // stay lit.
    game.away(1s);
    EXPECT_FALSE(game.sees("item_active"));
    game.tapCell({0, 1});
    EXPECT_FALSE(game.sees("item_active"));
}

TEST(Attempt, WinsABonusLevelWhoseClockRunsOutJustAfterTheGoalCheck) {
    TextBoard game;
    game.play({.board = "1 1 2 1", .goal = Level::BONUS, .moves = Level::NO_LIMIT, .time = 30});
    swipe(game, {{8, 3}, {8, 2}});
    // Stops at the one state where the goal has been looked at and the clock has not. Being away
    // for 31 s then uses up all of the 30 s before the game goes on.
    game.waitUntil([] { return currentAttempt().innerState() == InnerState::CHECK_FOR_MOVES_TIME; });
    game.away(31s);
    game.waitUntil(levelIsOver, 1s);
    EXPECT_FALSE(currentAttempt().levelEnd.gameLost());
}

TEST(Attempt, TurnsTheMovesLeftIntoWavesOfStars) {
    TextBoard game;
    game.play({.board = randomRows(7) + " / 1 1 2 1 3 4 3 4 3",
               .roofed = false,
               .amount = 150,
               .moves = 8,
               .kinds = {2, 3, 4, 5, 6}});
    game.swap({{7, 3}, {7, 2}});

    std::vector<int> counter{8};
    // Records each change of the counter as it happens, since at the end only the 0 would be left
    // to see.
    game.watch([&] {
        if (game.turnsLeft() != counter.back())
            counter.push_back(game.turnsLeft());
    });
    settle(game);
    game.wait(1s);

    // The swap takes 8 to 7. The waves then take three, three and one.
    EXPECT_THAT(counter, ElementsAre(8, 7, 4, 1, 0));
    // Keeps the moves that were left when the goal was met and does not follow the counter down.
    EXPECT_EQ(Constants::TURNS_LEFT, 7);
    EXPECT_TRUE(currentAttempt().level()->isLevelCleared);
    // On a full board of nine by eight a star reaches 9 + 8 - 1 = 16 pieces. Three such at 50 each
    // add 2400 to the 150 of the run.
    EXPECT_GE(currentAttempt().level()->score, 150 + 3 * 16 * 50);
}

TEST(Attempt, ScoresAStarForThePiecesOfItsRowAndColumn) {
    // The move meets the goal and leaves vegetables in one row only, and nothing but the roof's rock above
    // them: whichever a star hits, it scores the same.
    const struct {
        const char* name;
        const char* before;
        Swap swap;
        // The moves that remain after the one swap.
        int stars;
        // The run's 150, then 50 for each piece in a star's row and for the rock above. In the
        // third case 2 3 R 2 3 is left: the first star scores these five and the roof, 300, and
        // the second finds only the rock in the row and the roof, 100, which makes 550.
        int score;
    } WAVES[] = {
        {"gaps and empty cells score nothing", "1 1 2 1 3 2 3", LAST_OF_FOUR, 1, 150 + (4 + 1) * 50},
        {"a rock, blockers and an egg score", "1 1 e 1 R R R R R / 2 3 2 R I F e R R", LAST_OF_FOUR, 1,
         150 + (9 + 1) * 50},
        {"the second star of a row finds what the first left", "1 1 2 1 3 R 2 3", LAST_OF_FOUR, 2,
         150 + (5 + 1) * 50 + (1 + 1) * 50},
        {"ice scores at each level that a star takes, and the next star finds its piece",
         "1 1 2 1 3 2 3 R e**", LAST_OF_FOUR, 2, 150 + (6 + 1) * 50 + (2 + 1) * 50},
        {"a fence scores when a star breaks it, and the next star takes its piece", "1 1 2 1 3 2 3 R e#",
         LAST_OF_FOUR, 2, 150 + (6 + 1) * 50 + (2 + 1) * 50},
    };

    // The seed decides which vegetable a star hits, and the score must not depend on it.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        TextBoard game({.seed = seed});
        for (const auto& wave : WAVES) {
            SCOPED_TRACE(fmt::format("{}, seed {}", wave.name, seed));
            game.play({.board = wave.before, .spareMove = false, .amount = 150, .moves = 1 + wave.stars});
            game.swap(wave.swap);
            settle(game);
            EXPECT_TRUE(levelIsOver());
            EXPECT_EQ(game.score(), wave.score);
        }
    }
}

TEST(Attempt, IsLostWithTheLastMoveAndGoesOnAfterAContinue) {
    TextBoard game;
    game.play({.board = "1 1 2 1", .amount = 200, .moves = 1});
    game.swap(LAST_OF_FOUR);
    settle(game);
    EXPECT_TRUE(currentAttempt().levelEnd.gameLost());
    // The run scores 150 of the 200.
    EXPECT_EQ(Constants::GOALS_LEFT, 50);

    game.wait(2s);
    currentAttempt().foreground().dispatch(FarmEvents::CONTINUE_PLAYING);
    settle(game);
    EXPECT_TRUE(currentAttempt().waitsForPlayer());
    // The continue brings five new moves, as none were left.
    EXPECT_EQ(game.turnsLeft(), 5);
}

TEST(Attempt, OffersToPlayOnOnlyWithAMoveToPlay) {
    TextBoard game;
    const std::string offer = Language::getString("CONTINUE_FOR") + ":";
    // The row of rocks keeps `rest` apart, so after the swap only its pieces decide whether there
    // is anything left to play. The ASSERT inside leaves just this lambda; the test itself goes
    // on.
    const auto lose = [&](const std::string& rest, int moves) {
        game.play({.board = "1 1 2 1 / R R R R R R R / " + rest, .spareMove = false, .moves = moves});
        game.swap(LAST_OF_FOUR);
        settle(game);
        game.wait(2s);
        ASSERT_TRUE(currentAttempt().levelEnd.gameLost());
    };

    // With one move the level is lost because the moves are used up, with 20 because 3 4 can never
    // make a run. Neither may offer to go on.
    for (const int moves : {1, 20}) {
        lose("3 4", moves);
        EXPECT_FALSE(game.sees(offer));
        game.press(Language::getString("QUIT_OK"));
        game.waitFor(Language::getString("RETRY"));
    }

    // No swap makes a run here, but the three 2s can be dealt into a place where one does. The
    // offer therefore has to come with a board that has been shuffled.
    lose("2 3 4 2 3 4 2", 1);
    EXPECT_TRUE(game.sees(offer));
    EXPECT_FALSE(BoardView(currentAttempt().board()).standingSwaps().empty());
}

TEST(Attempt, FillsTheCellOfAPairsHorseshoeWithoutWaitingForItsShow) {
    TextBoard game;
    game.play({"2 R / H 1w"});
    game.swap({{1, 1}, {1, 0}});
    const Seconds start = game.elapsed();
    settle(game);
    EXPECT_LT(game.elapsed() - start, 7s);
    game.wait(5s);
    // The 2 falls into the cell that the horseshoe left. The other cell lies under a rock and
    // stays empty.
    EXPECT_EQ(game.picture(), "_ R / 2 _");
}

TEST(Attempt, StartsTheClockWithTheFirstSwapAndGrantsALastMove) {
    TextBoard game;
    game.play({.board = "1 1 2 1", .amount = 150, .moves = Level::NO_LIMIT, .time = 5});
    game.wait(10s);
    // On a level with a clock this counts seconds, and ten of them have passed without a swap.
    EXPECT_EQ(game.turnsLeft(), 5);

    // Gives 1 2 1 1, which is no run, so the pieces go back. The clock starts all the same.
    game.swap({{0, 1}, {0, 2}});
    game.wait(10s);
    EXPECT_EQ(game.turnsLeft(), 0);
    // The clock stands at 0, but the level waits for one more move, which then wins it.
    ASSERT_FALSE(levelIsOver());

    game.swap(LAST_OF_FOUR);
    settle(game);
    EXPECT_TRUE(levelIsOver());
    EXPECT_FALSE(currentAttempt().levelEnd.gameLost());
}

TEST(Attempt, ReplacesEachChickenThatArrives) {
    TextBoard game;
    game.play({.board = "C ? ? ? ? / 1 ? ? ? ? / 1 ? ? ? ? / 2 1 ? ? ?",
               .roofed = false,
               .goal = Level::FRUIT,
               .amount = 9,
               .kinds = {2, 3, 4, 5, 6}});
    // Puts a 1 under the two others in the first column. All three vanish, and the chicken above
    // them drops to the bottom row.
    game.swap({{3, 1}, {3, 0}});
    game.waitUntil([] { return countOnBoard(&Item::isAnimal) == 0; }, 30s, "the chicken to leave");
    game.waitUntil([] { return countOnBoard(&Item::isAnimal) == 1; }, 30s, "the next chicken");
    settle(game);
    EXPECT_EQ(countOnBoard(&Item::isAnimal), 1);
}

TEST(Attempt, ShufflesWhenTheOnlySwapsAreRefusedOnes) {
    TextBoard game;
    // In the last of these the horseshoe and the egg below it could change places to give e e e,
    // yet the swap is refused and must not count as a move. The row 2 3 4 2 3 4 2 is there so that
    // a shuffle can succeed.
    for (const std::string refused : {"H e R", "H*** 4 R", "e e H / R R e"}) {
        SCOPED_TRACE(refused);
        game.play({.board = "1 1 2 1 / R R R R R R R / 2 3 4 2 3 4 2 / R R R R R R R / " + refused,
                   .spareMove = false});
        game.swap(LAST_OF_FOUR);
        game.waitFor(Language::getString("NO_MORE_MOVES"));
        settle(game);
        EXPECT_TRUE(currentAttempt().waitsForPlayer());
        EXPECT_TRUE(lookForMatches(currentAttempt().board()).empty());
        // The first run alone has scored; a shuffle gives no points.
        EXPECT_EQ(game.score(), 150);
    }
}

TEST(Attempt, HoldsLicoriceBackWhileTheShuffledBoardSettles) {
    TextBoard game;
    game.play({.board = "1 1 2 1 / R R R R R R R / L 3 4 2 3 4 2", .spareMove = false});
    game.swap(LAST_OF_FOUR);
    game.waitFor(Language::getString("NO_MORE_MOVES"));
    // The licorice has already spread once after the swap, from one piece to two. The shuffle is
    // no move and must not let it spread again.
    EXPECT_EQ(std::ranges::count(game.picture(), 'L'), 2);
    settle(game);
    EXPECT_EQ(std::ranges::count(game.picture(), 'L'), 2);
}

TEST(Attempt, ShufflesIntoABoardWithAMoveAndNoRun) {
    // Two kinds on rows, or on columns, that rocks keep apart, so that most deals hold a run: which ones, the
    // seed decides.
    const std::string ROWS = "1 2 1 2 1 2 1 / R R R R R R R / 2 1 2 1 2 1 2";
    const std::string COLUMNS = "1 R 2 R 1 / 2 R 1 R 2 / 1 R 2 R 1 / 2 R 1 R 2 / 1 R 2 R 1";
    const auto expectPlayable = [](int score) {
        EXPECT_TRUE(lookForMatches(currentAttempt().board()).empty());
        EXPECT_FALSE(BoardView(currentAttempt().board()).standingSwaps().empty());
        EXPECT_EQ(TextBoard::score(), score);
    };
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        TextBoard game({.seed = seed});
        for (const std::string& rows : {ROWS, COLUMNS}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", rows, seed));
            game.play({.board = rows, .spareMove = false});
            // The rows hold no move of their own, so `play` already has to deliver them shuffled,
            // and without a score.
            expectPlayable(0);

            // The same rows in the middle of a game: the run of 3s uses up the only move, and what
            // remains has to be shuffled in view of the player.
            game.play({.board = "3 3 4 3 / R R R R R R R / " + rows, .spareMove = false});
            game.swap(LAST_OF_FOUR);
            game.waitFor(Language::getString("NO_MORE_MOVES"));
            settle(game);
            expectPlayable(150);
        }
    }
}

TEST(Attempt, ShufflesAStartBoardSilentlyOrLosesAtOnce) {
    TextBoard game;
    game.play({.board = "1 2 3 1 2 3 1", .spareMove = false});
    EXPECT_TRUE(currentAttempt().waitsForPlayer());
    // Three 1s are enough for a move, so the pieces are dealt again before play starts.
    EXPECT_NE(game.picture(), "1 2 3 1 2 3 1");

    // No kind is there three times, so no order of the pieces has a move. The board stays as
    // written and the level is lost.
    game.play({.board = "1 2 3 4", .spareMove = false});
    EXPECT_TRUE(levelIsOver());
    EXPECT_TRUE(currentAttempt().levelEnd.gameLost());
    EXPECT_EQ(game.picture(), "1 2 3 4");
}

TEST(Attempt, LetsLicoriceOverrunABoardThatCannotBeShuffled) {
    TextBoard game;
    game.open({.board = "L 1 2 3 4", .spareMove = false});
    settle(game);
    // With no move and no shuffle to be had, the licorice takes the pieces until none is left, and
    // only then is the level lost.
    EXPECT_EQ(game.picture(), "L L L L L");
    EXPECT_TRUE(currentAttempt().levelEnd.gameLost());
}

TEST(Attempt, GoesBackToWhereItWasAfterTheEggsHoweverOftenItWasHeldForThem) {
    TextBoard game;
    game.play({"1 2 3"});
    Attempt& attempt = currentAttempt();
    attempt.holdForEggs();
    // The second hold must not remember EGG_ANIMATION as the state to go back to, or the one
    // release below would never lead out of it.
    attempt.holdForEggs();
    EXPECT_EQ(attempt.gameState(), GameState::EGG_ANIMATION);
    attempt.releaseEggs();
    EXPECT_EQ(attempt.gameState(), GameState::ON);
}

TEST(Attempt, LeavesNothingBehindForTheNextLevel) {
    TextBoard game;
    for (const char* busy : {"H H", "H 1w 1 2", "1w 2w 3", "H 1s 2 1"}) {
        SCOPED_TRACE(busy);
        game.play({busy});
        game.swap({{0, 0}, {0, 1}});
        // Leaves the special pieces in the middle of their work. Anything they had still to do
        // would show on the next board during the ten seconds there.
        game.wait(1s);
        game.play({"1 2 1 2 3"});
        game.wait(10s);
        EXPECT_EQ(game.picture(), "1 2 1 2 3");
        EXPECT_EQ(game.score(), 0);
        EXPECT_TRUE(currentAttempt().waitsForPlayer());
    }
}

TEST(Attempt, ChargesABoosterOnlyWhenItActs) {
    TextBoard game;
    game.play({"1 R 2s"});
    for (const BoosterType type : {BOOSTER_SICKLE, BOOSTER_TRACTOR}) {
        // The second press puts the booster down again, unused, so both stay in stock.
        game.pressBooster(type);
        game.wait(0.5s);
        game.pressBooster(type);
        game.wait(1s);
        EXPECT_TRUE(currentAttempt().waitsForPlayer());
        EXPECT_EQ(Booster(type).inventory(), 2);
    }
    // Only the 1 is still plain here, and the gift does nothing. On 1 R 2 further down it makes
    // both pieces special and is charged.
    game.pressBooster(BOOSTER_GIFT);
    game.wait(3s);
    EXPECT_EQ(Booster(BOOSTER_GIFT).inventory(), 2);

    game.pressBooster(BOOSTER_SICKLE);
    game.tapCell({0, 0});
    // Pressed again while the sickle is at work: this must neither call it off nor charge a second
    // one.
    game.pressBooster(BOOSTER_SICKLE);
    EXPECT_FALSE(currentAttempt().waitsForPlayer());
    game.wait(3s);
    EXPECT_EQ(game.picture(), "_ R 2s");
    EXPECT_EQ(Booster(BOOSTER_SICKLE).inventory(), 1);

    game.play({"1 R 2"});
    game.pressBooster(BOOSTER_GIFT);
    game.wait(3s);
    EXPECT_EQ(countOnBoard(&Item::isSpecial), 2);
    EXPECT_EQ(Booster(BOOSTER_GIFT).inventory(), 1);
}

TEST(Attempt, AppliesThePreGameBoostersThatItCan) {
    const auto stocks = [] {
        std::vector<int> counts;
        for (int type = 0; type < Constants::NUM_PREGAME_BOOSTERS; ++type)
            counts.push_back(SharedUtil::getBoosterPregameCount(static_cast<PreGameBoosterType>(type)));
        return counts;
    };
    TextBoard game;
    game.store().set("boosterPregame", {2, 2, 2, 1});
    // Selects every pre-game booster, once for all three levels below.
    InGame::getInstance().initBoosters.set();

    game.play({.board = "1 R 2 R 3", .moves = Level::NO_LIMIT, .time = 60});
    // One booster adds 15 s to the clock of 60. The three plain pieces become special, and each of
    // the four boosters costs one from its stock.
    EXPECT_EQ(game.turnsLeft(), 75);
    EXPECT_EQ(countOnBoard(&Item::isSpecial), 3);
    EXPECT_THAT(stocks(), ElementsAre(1, 1, 1, 0));

    game.play({"R e"});
    // With moves instead of a clock the same booster gives five more, 25 instead of 20. There is
    // no plain piece to change, so the other boosters keep their stock.
    EXPECT_EQ(game.turnsLeft(), 25);
    EXPECT_THAT(stocks(), ElementsAre(0, 1, 1, 0));
    EXPECT_TRUE(InGame::getInstance().boosterUsed);

    game.play({"R e"});
    // The first booster is used up by now and the rest still find nothing to act on, so the level
    // starts with its plain 20 moves.
    EXPECT_EQ(game.turnsLeft(), 20);
    EXPECT_FALSE(InGame::getInstance().boosterUsed);
}

} // namespace

} // namespace playtest
