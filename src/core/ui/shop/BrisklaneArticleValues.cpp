/*
 * Keeps the shop's values in two constant lists, one for articles that stand alone and one for
 * those with a sale twin, and merges them into a single map on the first lookup. A twin row
 * becomes two entries with the same kind, amount and goods but their own price and sale. Lookups
 * hand out references into that map, which does not change once built.
 */
#include "core/ui/shop/BrisklaneArticleValues.h"

#include "core/ui/shop/ArticleFactory.h"

#include <map>

namespace harvelle {
namespace {

using A = ArticleFactory;
using enum ArticleValues::Kind;

constexpr int NO_VALUE = ArticleValues::NO_VALUE;
constexpr int ALL_LIVES = 999999;
constexpr int PACK_SIZE = 3;

struct PlainRow {
    A::Id id;
    ArticleValues::Kind kind;
    int price;
    int amount;
    // Rows that name no booster get the type's zero value, so this has a meaning only when kind is
    // PRE_GAME_PACK.
    PreGameBoosterType preGameBooster{};
};

constexpr PlainRow PLAIN_ROWS[] = {
    {A::LIFE_1, MAX_LIVES, 3000, 1},
    {A::LIFE_2, MAX_LIVES, 4500, 2},
    {A::LIFE_3, MAX_LIVES, 10000, 7},
    {A::LIFE_FILL_1, LIVES, 500, 1},
    {A::LIFE_FILL_2, LIVES, 1500, 4},
    {A::LIFE_FILL_3, LIVES, 1800, ALL_LIVES},
    {A::PRE_GAME_BOOSTER_MOVES_TIME, PRE_GAME_PACK, 4200, PACK_SIZE, BOOSTER_PREGAME_MORE_MOVES_TIME},
    {A::PRE_GAME_BOOSTER_SPECIAL, PRE_GAME_PACK, 330, PACK_SIZE, BOOSTER_PREGAME_SPARKLING_AND_DONUT},
    {A::PRE_GAME_BOOSTER_COLORBOMB, PRE_GAME_PACK, 3900, PACK_SIZE, BOOSTER_PREGAME_COLOR_BOMB},
    {A::PRE_GAME_BOOSTER_LICORICE, PRE_GAME_PACK, 4500, PACK_SIZE, BOOSTER_PREGAME_LAZY_LICOURICE},
    {A::GAMEOVER_MOVES_TIME, OTHER, 1500, NO_VALUE},
    {A::BOSS_1, OTHER, 0, 0},
    {A::BOSS_2, OTHER, 1500, 1},
    {A::DAILY_GAME, OTHER, 8, NO_VALUE},
    {A::BOSS_SEAL, OTHER, 999, NO_VALUE},
};

/// A booster article and its sale twin.
struct TwinRow {
    A::Id id;
    A::Id saleId;
    ArticleValues::Kind kind;
    int price;
    int salePrice;
    // In percent, entered beside both prices and not derived from them, so a change to one means
    // checking the others: COMBO_2 falls from 20000 to 9000, which is 55 percent off.
    int sale;
    // Places left out of a row are zeroed, and buildTable drops them, as with the two that COMBO_3
    // leaves. A single or a pack needs at least one count above zero, since its amount is read
    // from the first booster kept.
    BoosterCount boosters[3];
};

constexpr BoosterType SICKLE = BOOSTER_SICKLE, TRACTOR = BOOSTER_TRACTOR, TORNADO = BOOSTER_TORNADO,
                      CAN = BOOSTER_WATERING_CAN, GIFT = BOOSTER_GIFT;

constexpr TwinRow TWIN_ROWS[] = {
    {A::COMBO_1, A::COMBO_1_SALE, BUNDLE, 17000, 8500, 50, {{GIFT, 4}, {TRACTOR, 4}, {TORNADO, 4}}},
    {A::COMBO_2, A::COMBO_2_SALE, BUNDLE, 20000, 9000, 55, {{SICKLE, 9}, {CAN, 7}, {TRACTOR, 5}}},
    {A::COMBO_3, A::COMBO_3_SALE, BUNDLE, 23000, 9200, 60, {{GIFT, 20}}},
    {A::COMBO_4, A::COMBO_4_SALE, BUNDLE, 26000, 9100, 65, {{GIFT, 8}, {SICKLE, 8}, {TRACTOR, 8}}},
    {A::COMBO_5, A::COMBO_5_SALE, BUNDLE, 33000, 9900, 70, {{SICKLE, 12}, {CAN, 13}, {TORNADO, 7}}},
    {A::COMBO_6, A::COMBO_6_SALE, BUNDLE, 50000, 12500, 75, {{TORNADO, 12}, {TRACTOR, 12}, {GIFT, 12}}},

    {A::SINGLE_SICKLE, A::SINGLE_SICKLE_SALE, SINGLE, 900, 450, 50, {{SICKLE, 1}}},
    {A::SINGLE_WATERING_CAN, A::SINGLE_WATERING_CAN_SALE, SINGLE, 700, 350, 50, {{CAN, 1}}},
    {A::SINGLE_TRACTOR, A::SINGLE_TRACTOR_SALE, SINGLE, 1300, 650, 50, {{TRACTOR, 1}}},
    {A::SINGLE_PRESENT, A::SINGLE_PRESENT_SALE, SINGLE, 1000, 500, 50, {{GIFT, 1}}},
    {A::SINGLE_TORNADO, A::SINGLE_TORNADO_SALE, SINGLE, 1800, 900, 50, {{TORNADO, 1}}},

    // A pack's sale is shown nowhere and does not lower its price.
    {A::PREGAME_SICKLE, A::PREGAME_SICKLE_SALE, PACK, 3900, 3900, 20, {{SICKLE, PACK_SIZE}}},
    {A::PREGAME_WATERING_CAN, A::PREGAME_WATERING_CAN_SALE, PACK, 2100, 2100, 20, {{CAN, PACK_SIZE}}},
    {A::PREGAME_TRACTOR, A::PREGAME_TRACTOR_SALE, PACK, 4700, 4700, 20, {{TRACTOR, PACK_SIZE}}},
    {A::PREGAME_PRESENT, A::PREGAME_PRESENT_SALE, PACK, 4200, 4200, 20, {{GIFT, PACK_SIZE}}},
    {A::PREGAME_TORNADO, A::PREGAME_TORNADO_SALE, PACK, 6500, 6500, 20, {{TORNADO, PACK_SIZE}}},
};

std::map<A::Id, ArticleValues> buildTable() {
    std::map<A::Id, ArticleValues> table;
    for (const PlainRow& row : PLAIN_ROWS)
        table[row.id] = {row.kind, row.price, row.amount, 0, {}, row.preGameBooster};
    for (const TwinRow& row : TWIN_ROWS) {
        std::vector<BoosterCount> boosters;
        for (const BoosterCount& booster : row.boosters) {
            if (booster.count > 0)
                boosters.push_back(booster);
        }
        // A bundle may mix boosters, so no one count stands for it and it gets NO_VALUE; a single
        // gets 1 and a pack 3.
        const int amount = row.kind == BUNDLE ? NO_VALUE : boosters.front().count;
        // The row's sale belongs to the twin alone: COMBO_1 costs 17000 at 0 percent, COMBO_1_SALE
        // 8500 at 50.
        table[row.id] = {row.kind, row.price, amount, 0, boosters};
        table[row.saleId] = {row.kind, row.salePrice, amount, row.sale, boosters};
    }
    return table;
}

} // namespace

const ArticleValues& BrisklaneArticleValues::of(std::string_view id) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // Keys are compared by their text, so an id held in another string finds its row too.
    static const std::map<A::Id, ArticleValues> TABLE = buildTable();
    static const ArticleValues DEFAULTS;
    const auto row = TABLE.find(id);
    return row == TABLE.end() ? DEFAULTS : row->second;
}

} // namespace harvelle
