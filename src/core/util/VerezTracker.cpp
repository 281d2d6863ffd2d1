/*
 * Turns moments of play into analytics events made of a group, an action and a label, with the
 * score as a fourth value when a level is won. Most methods fill in fixed strings, and the level
 * methods add the level's number as the label. Purchases are instead looked up by article id in a
 * table that gives the action and the label. Every event leaves through the one local track
 * function, and nothing is kept between calls.
 */
#include "core/util/VerezTracker.h"

#include "core/ui/shop/ArticleFactory.h"
#include "core/util/GATracker.h"

#include <fmt/core.h>

namespace harvelle {
namespace {

constexpr const char* LEVEL_STATS = "Level_Stats";
constexpr const char* BOOSTER_USAGE = "Booster_usage";
constexpr const char* PRE_GAME = "Pre_Game";
constexpr const char* IN_GAME = "In_Game";
constexpr const char* SHOP = "Shop";
constexpr const char* LIVE_SHOP = "Lives_Shop";
constexpr const char* ITEMS_SHOP = "Items_Shop";
constexpr const char* MISC = "Misc.";

// Ties an article's ids to the action and label that its purchase is reported under. A row written
// without a fourth entry has an empty saleId, which the lookup must not take for an id.
struct PurchaseLabel {
    const char* action;
    const char* label;
    std::string_view id;
    std::string_view saleId;
};

// The reports are filed under these labels, uneven as their spelling is.
using A = ArticleFactory;
// A sale id shares its row with the regular id, so both purchases count under one label. An
// article without a row here sends no event when it is bought.
constexpr PurchaseLabel PURCHASE_LABELS[] = {
    {LIVE_SHOP, "+1_Life", A::LIFE_1},
    {LIVE_SHOP, "+3_Lives", A::LIFE_2},
    {LIVE_SHOP, "+7_Lives", A::LIFE_3},
    {LIVE_SHOP, "Regain 1 Life", A::LIFE_FILL_1},
    {LIVE_SHOP, "Regain all Lives", A::LIFE_FILL_3},
    {ITEMS_SHOP, "Package_1", A::COMBO_1, A::COMBO_1_SALE},
    {ITEMS_SHOP, "Package_2", A::COMBO_2, A::COMBO_2_SALE},
    {ITEMS_SHOP, "Package_3", A::COMBO_3, A::COMBO_3_SALE},
    {ITEMS_SHOP, "Package_4", A::COMBO_4, A::COMBO_4_SALE},
    {ITEMS_SHOP, "Package_5", A::COMBO_5, A::COMBO_5_SALE},
    {ITEMS_SHOP, "Package_6", A::COMBO_6, A::COMBO_6_SALE},
    {ITEMS_SHOP, "Licking_Mouth", A::SINGLE_SICKLE, A::SINGLE_SICKLE_SALE},
    {ITEMS_SHOP, "Milk_Can", A::SINGLE_WATERING_CAN, A::SINGLE_WATERING_CAN_SALE},
    {ITEMS_SHOP, "Mixer", A::SINGLE_TRACTOR, A::SINGLE_TRACTOR_SALE},
    {ITEMS_SHOP, "GiftBox", A::SINGLE_PRESENT, A::SINGLE_PRESENT_SALE},
    {ITEMS_SHOP, "Tornado", A::SINGLE_TORNADO, A::SINGLE_TORNADO_SALE},
    {PRE_GAME, "Licking_Mouth", A::PREGAME_SICKLE, A::PREGAME_SICKLE_SALE},
    {PRE_GAME, "Milk_can", A::PREGAME_WATERING_CAN, A::PREGAME_WATERING_CAN_SALE},
    {PRE_GAME, "Mixer", A::PREGAME_TRACTOR, A::PREGAME_TRACTOR_SALE},
    {PRE_GAME, "Gift_Box", A::PREGAME_PRESENT, A::PREGAME_PRESENT_SALE},
    {PRE_GAME, "Tornado", A::PREGAME_TORNADO, A::PREGAME_TORNADO_SALE},
    {PRE_GAME, "Licorice", A::PRE_GAME_BOOSTER_LICORICE},
    {PRE_GAME, "More_Moves_Time", A::PRE_GAME_BOOSTER_MOVES_TIME},
    {PRE_GAME, "Sparkling_and_Donut", A::PRE_GAME_BOOSTER_SPECIAL},
    {PRE_GAME, "Colorbomb", A::PRE_GAME_BOOSTER_COLORBOMB},
};

void track(const GameEvent& event) {
    GATracker::getInstance().track(event);
}

// Pads to three digits, so that labels up to 999 sort in level order: 7 gives Level_007, 42 gives
// Level_042. From 1000 on the number stands in full, as Level_1000.
std::string levelConverter(int nr) {
    return fmt::format("Level_{:03}", nr);
}

} // namespace

void VerezTracker::levelSuccess(int nr, bool boosterUsed, int score) {
    track({LEVEL_STATS, boosterUsed ? "Level_Success_With_Booster" : "Level_Success_Without_Booster",
           levelConverter(nr), score});
}

void VerezTracker::levelFailed(int nr, bool boosterUsed) {
    track({LEVEL_STATS, boosterUsed ? "Level_Failed_With_Booster" : "Level_Failed_Without_Booster",
           levelConverter(nr)});
}

void VerezTracker::moreTimeMovesOnGameOver(int nr) {
    track({LEVEL_STATS, "More_Moves_Time_on_Game_over", levelConverter(nr)});
}

// The four pre-game boosters use the same labels here as in their rows of PURCHASE_LABELS; only
// the group tells use from purchase.
void VerezTracker::boosterMoreMovesTimeUsed() {
    track({BOOSTER_USAGE, PRE_GAME, "More_Moves_Time"});
}

void VerezTracker::boosterSparklingAndDonutUsed() {
    track({BOOSTER_USAGE, PRE_GAME, "Sparkling_and_Donut"});
}

void VerezTracker::boosterColorbombUsed() {
    track({BOOSTER_USAGE, PRE_GAME, "Colorbomb"});
}

void VerezTracker::boosterLicoriceUsed() {
    track({BOOSTER_USAGE, PRE_GAME, "Licorice"});
}

void VerezTracker::boosterLickingMouthUsed() {
    track({BOOSTER_USAGE, IN_GAME, "Licking_Mouth"});
}

void VerezTracker::boosterMixerUsed() {
    track({BOOSTER_USAGE, IN_GAME, "Mixer"});
}

void VerezTracker::boosterTornadoUsed() {
    track({BOOSTER_USAGE, IN_GAME, "Tornado"});
}

void VerezTracker::boosterMilkCanUsed() {
    track({BOOSTER_USAGE, IN_GAME, "Milk_Can"});
}

void VerezTracker::boosterGiftBoxUsed() {
    track({BOOSTER_USAGE, IN_GAME, "Gift_Box"});
}

void VerezTracker::spinningWheelWithCosts() {
    track({SHOP, MISC, "Spinning_Wheel"});
}

// Buying COMBO_2 or COMBO_2_SALE sends Shop, Items_Shop, Package_2. The loop runs on after a
// match, so an id must stand in one row only to be counted once.
void VerezTracker::successfullBuy(std::string_view articleId) {
    for (const PurchaseLabel& row : PURCHASE_LABELS) {
        // Without the check for an empty saleId, an empty articleId would match the rows that have
        // no sale.
        if (articleId == row.id || (!row.saleId.empty() && articleId == row.saleId))
            track({SHOP, row.action, row.label});
    }
}

} // namespace harvelle
