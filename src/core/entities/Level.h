#pragma once

#include "Constants.h"

#include <array>
#include <vector>

namespace harvelle {

/// One value a cell, indexed [row][column]. A level file's row r is row FIRST_VISIBLE_ROW + r.
template <class T>
using Grid = std::array<std::array<T, Constants::SIZE_BOARD_COLS>, Constants::SIZE_BOARD_ROWS>;

/// A level as its file describes it, and the results of one play of it.
struct Level {
    enum GoalType : int {
        SCORE = 0,
        PRALINE = 1,  ///< hatch eggs
        LICORICE = 2, ///< remove the licorice monsters
        FRUIT = 3,    ///< bring animals to the bottom row
        BOSS = 4,
        SLIME = 5,  ///< clean the dirty cells
        FLOWER = 6, ///< grow the flowers
        COOKIE = 7, ///< remove the withered plants
        BONUS = 8,  ///< collect apple coins
    };

    static constexpr int NO_LIMIT = -1;
    static constexpr int MAX_STARS = 3;

    int levelId = 0;
    Grid<TileType> mapTiles{};
    Grid<ItemType> mapItems{};
    Grid<OverlayType> overlay{};
    int maxMoves = NO_LIMIT;
    double time = NO_LIMIT; ///< seconds
    std::array<int, MAX_STARS> starsScore{};
    std::vector<ItemType> availableItems; ///< the kinds that new pieces are drawn from; never empty
    GoalType goalType = SCORE;
    int goalAmount = 0;
    int tutorial = 0;
    int fruits = 0; ///< the chickens on the start board

    bool isLevelCleared = false;
    int score = 0;
    int applesCollected = 0;
    int starsBefore = 0; ///< the level's best until this win was stored

    bool isBossLevel() const { return goalType == BOSS; }
    bool isBonusLevel() const { return goalType == BONUS; }
    bool isTimed() const { return maxMoves <= 0; }

    /// What the level clock counts down from: the time limit's whole seconds.
    int clockSeconds() const { return static_cast<int>(time); }

    /// 0 to 3.
    int starsFor(int points) const {
        int stars = MAX_STARS;
        while (stars > 0 && points < starsScore[stars - 1])
            --stars;
        return stars;
    }
};

} // namespace harvelle
