#pragma once

#include <chrono>
#include <cstdint>

namespace harvelle {

/// The kinds of cell. The numbers are those of the level files.
enum TileType : int {
    TILE_PASS_THROUGH = 0, ///< a gap in the board's shape
    TILE_NORMAL = 1,
    TILE_EMPTY = 5, ///< a gap until it is given a piece
    TILE_DIRTY = 26,
    TILE_SEMI_DIRTY = 33,
    TILE_BLOCKED = 48, ///< holds a hidden rock
};

/// The kinds of piece. The numbers are those of the level files.
enum ItemType : int {
    ITEM = 0, ///< no preset piece: one is drawn from the level's kinds
    ITEM_BROCCOLI = 1,
    ITEM_POTATO = 2,
    ITEM_TOMATO = 3,
    ITEM_CARROT = 4,
    ITEM_ONION = 5,
    ITEM_WATER = 6,
    ITEM_HORSESHOE = 7,
    ITEM_WHEEL = 8,     ///< of a random colour
    ITEM_SPARKLING = 9, ///< of a random kind
    ITEM_ICECUBE = 13,
    ITEM_FLOWER = 14,
    ITEM_FLOWER_2 = 15,
    ITEM_FLOWER_3 = 16,
    ITEM_ROCK = 17,
    ITEM_COW = 18,
    ITEM_FRUIT = 19, ///< the chicken
    ITEM_PIG = 20,
    ITEM_PLANT_WITHERED = 21,
    ITEM_PLANT_GREEN = 22,
    ITEM_EGG = 23,
    ITEM_EGG_2 = 24,
    ITEM_EGG_3 = 25,
    ITEM_WHEEL_POTATO = 27,
    ITEM_WHEEL_TOMATO = 28,
    ITEM_WHEEL_CARROT = 29,
    ITEM_WHEEL_ONION = 30,
    ITEM_WHEEL_WATER = 31,
    ITEM_WHEEL_BROCCOLI = 32,
    ITEM_SPARKLING_BROCCOLI = 48,
    ITEM_SPARKLING_POTATO = 49,
    ITEM_SPARKLING_TOMATO = 50,
    ITEM_SPARKLING_CARROT = 51,
    ITEM_SPARKLING_ONION = 52,
    ITEM_SPARKLING_WATER = 53,
    ITEM_LICORICE_MONSTER = 54,
    ITEM_APPLE_COIN = 55,
};

/// What covers a cell at the start of a level.
enum OverlayType : int { OVERLAY_NONE = 0, OVERLAY_ICE = 1, OVERLAY_FENCE = 2 };

/// The boosters used during a level. The numbers index their stored stocks.
enum BoosterType : int {
    BOOSTER_SICKLE = 1,
    BOOSTER_TRACTOR = 2,
    BOOSTER_TORNADO = 3,
    BOOSTER_WATERING_CAN = 4,
    BOOSTER_GIFT = 5,
    BOOSTER_CONTINUE = 6,
};

/// The boosters chosen before a level. The numbers index their stored stocks.
enum PreGameBoosterType : int {
    BOOSTER_PREGAME_MORE_MOVES_TIME = 0,
    BOOSTER_PREGAME_SPARKLING_AND_DONUT = 1,
    BOOSTER_PREGAME_COLOR_BOMB = 2,
    BOOSTER_PREGAME_LAZY_LICOURICE = 3,
};

/// The game's fixed measures, and the few facts that are settled at the start of a run.
struct Constants {
    Constants() = delete;

    /// Gives every variable below the value that a run starts with.
    static void setGame();

    static constexpr int SIZE_BOARD_COLS = 9;
    static constexpr int SIZE_BOARD_ROWS = 18;
    static constexpr int FIRST_VISIBLE_ROW = 9; ///< the rows above it hold the pieces that wait to fall in
    static constexpr int MAX_ITEMS = 6;         ///< kinds of vegetable
    static constexpr int POINTS_PER_ITEM = 50;
    static constexpr int NUM_BOOSTERS = 5;
    static constexpr int NUM_PREGAME_BOOSTERS = 4;
    static constexpr int MAX_LEVEL_ID = 120;
    static constexpr int STAGE_HEIGHT = 800;
    static constexpr int MIN_STAGE_WIDTH = 1066; ///< a screen narrower than 4:3 gets bars above and below
    static constexpr double BOOSTER_SCALE_FACTOR = 0.5;
    static constexpr std::uint32_t YELLOW = 0x8C4821; ///< the colour of headings
    static constexpr std::chrono::seconds SECONDS_TO_HINT{4};
    static constexpr std::chrono::minutes NEW_LIVE_TIME{24};

    static inline bool ADS_ENABLED;
    static inline bool LIFE_SYSTEM;
    static inline bool DAILY_BONUS;

    static inline int STAGE_WIDTH; ///< follows the device's aspect ratio
    static inline bool IOS;
    static inline bool ANDROID;

    static inline bool isFirstStart; ///< this run found a new store
    static inline int TURNS_LEFT;    ///< the moves or seconds left when the last level's goal was reached
    static inline int GOALS_LEFT;    ///< what was left of the goal when the last level was lost
};

} // namespace harvelle
