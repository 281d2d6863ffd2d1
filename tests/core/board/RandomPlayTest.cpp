/*
 * Plays random levels with random actions and fails on whatever the driver throws. Each seed fixes
 * a whole game: it draws the level, seeds the board and, inverted, seeds the player's choices, so
 * a failing seed can be replayed. Actions often come while the board is still moving, to mix
 * falls, boosters and touches.
 */
#include "core/entities/Booster.h"
#include "core/screens/game/Attempt.h"
#include "playtest/TextBoard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace playtest {

using namespace harvelle;

namespace {

TextLevel drawLevel(platform::Random& random) {
    static constexpr std::array SPECIALS{"?s", "?w", "H"};
    static constexpr std::array OTHERS{"e", "E", "K", "$", "C", "R", "I", "L", "F", "D", "."};
    static constexpr std::array COVERS{"***", "#"};
    // The shares differ from board to board. Specials and others take at most 0.65 together, so
    // plain pieces keep at least 0.35 of the draws on average.
    const double specials = random.between(0, 0.3);
    const double others = random.between(0, 0.35);
    const double covers = random.between(0, 0.25);

    TextLevel level{.roofed = false, .kinds = {1, 2, 3, 4}};
    for (int row = 0, rows = 4 + random.below(6); row < rows; ++row) {
        level.board += row > 0 ? "/ " : "";
        for (int column = 0; column < BoardView::SIZE; ++column) {
            const double draw = random.uniform();
            std::string word = draw < specials            ? random.pick(SPECIALS)
                               : draw < specials + others ? random.pick(OTHERS)
                                                          : "?";
            // A gap takes neither a cover nor dirt.
            if (word != "." && random.uniform() < covers)
                word += random.pick(COVERS);
            level.board += word + (word != "." && random.below(8) == 0 ? "~~ " : " ");
        }
    }
    for (const int kind : {ITEM_ONION, ITEM_WATER, ITEM_EGG, ITEM_EGG_2, ITEM_APPLE_COIN}) {
        // Four kinds are there at the start, so the first of these is always added and the level
        // has five to nine.
        if (random.below(2) == 0 || level.kinds.size() < 5)
            level.kinds.push_back(kind);
    }

    do
        level.goal = static_cast<Level::GoalType>(random.below(Level::BONUS + 1));
    while (level.goal == Level::BOSS);
    level.amount = level.goal == Level::SCORE ? 6000 : 3;
    level.moves = 12;
    return level;
}

Cell drawCell(platform::Random& random) {
    for (;;) {
        // The last column is left out because act() also swipes from this cell to the one on its
        // right.
        const Cell cell{random.below(BoardView::SIZE), random.below(BoardView::SIZE - 1)};
        if (centreOf(cell).y > 0 && centreOf(cell).y < Constants::STAGE_HEIGHT)
            return cell;
    }
}

/// Does one thing that a player might, whether the board is ready for it or not.
void act(TextBoard& game, platform::Random& random) {
    const auto type = static_cast<BoosterType>(BOOSTER_SICKLE + random.below(Constants::NUM_BOOSTERS));
    const Cell cell = drawCell(random);
    const double draw = random.uniform();
    // While a booster waits for its target, 0.7 of the actions aim it; the rest still leave the
    // game or press another booster.
    if (currentAttempt().boosters.waitsForTarget() && draw < 0.7) {
        game.tap(centreOf(cell));
    } else if (draw < 0.6) {
        if (const auto swap = chooseSwap(draw < 0.3 ? Player::greedy : Player::random,
                                         BoardView(currentAttempt().board()), Level::SCORE, random))
            swipe(game, *swap);
    } else if (draw < 0.7) {
        // A blind swipe, which may well be refused.
        swipe(game, {cell, {cell.row, cell.column + 1}});
    } else if (draw < 0.75) {
        game.away(Seconds(random.between(0, 10)));
    } else {
        Booster(type).setInventory(9);
        game.pressBooster(type);
    }
}

void playAtRandom(const TextLevel& level, std::uint64_t seed) {
    platform::Random random(~seed);
    TextBoard game({.seed = seed});
    game.play(level);
    for (int action = 0; action < 60 && !levelIsOver(); ++action) {
        act(game, random);
        // One time in three the next action comes after a short wait, up to 3 s, without asking
        // whether the board is at rest.
        if (random.below(3) == 0)
            game.wait(Seconds(random.between(0, 1) * random.between(0, 3)));
        else
            settle(game);
    }
    settle(game);
    game.wait(3s);
}

/// The driver's standing checks do the judging. HARVELLE_RANDOM_GAMES asks for a longer run.
TEST(RandomPlay, EveryBoardSettles) {
    const char* wanted = std::getenv("HARVELLE_RANDOM_GAMES");
    const int games = wanted ? std::stoi(wanted) : 120;
    for (int seed = 1; seed <= games; ++seed) {
        platform::Random random(seed);
        const TextLevel level = drawLevel(random);
        // The throw is caught for each seed, so one bad board does not end the run.
        EXPECT_NO_THROW(playAtRandom(level, seed)) << "seed " << seed << ": " << level.board;
    }
}

} // namespace

} // namespace playtest
