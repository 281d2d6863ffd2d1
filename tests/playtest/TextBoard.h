#pragma once

#include "playtest/BoardPlay.h"

namespace playtest {

/// A level drawn as text: rows parted by "/", cells by blanks. It lies in the board's bottom left corner.
///
///     1 to 6  a vegetable; "1s" sparkles, "1w" is a wheel     ?  drawn at random
///     e E K   an egg at stage 0, 1, 2                         H  horseshoe     $  coin
///     F D     flower and dry crop, a "+" for every stage      C  chicken       R  rock
///     I L     ice cube and licorice monster                   .  gap           _  no piece
///
/// After a piece come its cell's marks: a "*" for every level of ice, "#" for a fence, a "~" for every layer
/// of dirt.
struct TextLevel {
    std::string board;

    /// A row of rocks above the board keeps new pieces out, so that play has one outcome. Above that, out of
    /// the reach of sweeps and wheels, six eggs always offer a move.
    bool roofed = true;
    bool spareMove = true;

    harvelle::Level::GoalType goal = harvelle::Level::SCORE;
    int amount = 1'000'000;
    int moves = 20;
    double time = harvelle::Level::NO_LIMIT;
    std::vector<int> kinds = {5, 6};

    std::string xml() const;
};

/// A started game with two of every booster, in which levels drawn as text are played.
class TextBoard : public Driver {
public:
    explicit TextBoard(const support::DeviceOptions& device = {});

    /// Starts the level and returns before its first step.
    void open(const TextLevel& level);

    /// Also waits until the goals pop-up has gone.
    void play(const TextLevel& level);

    /// These count rows from the top of the drawn board.
    void swap(Swap swap);
    void tapCell(Cell cell);

    void pressBooster(harvelle::BoosterType type);

    /// The drawn board as it is now.
    std::string picture() const;
    static int score();
    static int turnsLeft();

private:
    Cell inFile(Cell cell) const;

    int rows_ = 0;
    int columns_ = 0;
};

} // namespace playtest
