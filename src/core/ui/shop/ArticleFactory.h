#pragma once

#include "Constants.h"
#include "core/Display.h"

namespace harvelle {

class ChineseArticle;

/// The catalogue of all that apples can buy. An article's id is also the language key of its title.
/// A sale twin has the goods of its base article and a price of its own.
class ArticleFactory {
public:
    using Id = std::string_view;

    /// A higher lives maximum, and lives.
    static constexpr Id LIFE_1 = "1_maxlifes_harvelle_bl";
    static constexpr Id LIFE_2 = "2_maxlifes_harvelle_bl";
    static constexpr Id LIFE_3 = "3_maxlifes_harvelle_bl";
    static constexpr Id LIFE_FILL_1 = "1_refill_lives_harvelle_bl";
    static constexpr Id LIFE_FILL_2 = "2_refill_lives_harvelle_bl";
    static constexpr Id LIFE_FILL_3 = "3_refill_lives_harvelle_bl";

    /// Bundles of in-game boosters.
    static constexpr Id COMBO_1 = "1_combo_harvelle_bl";
    static constexpr Id COMBO_2 = "2_combo_harvelle_bl";
    static constexpr Id COMBO_3 = "3_combo_harvelle_bl";
    static constexpr Id COMBO_4 = "4_combo_harvelle_bl";
    static constexpr Id COMBO_5 = "5_combo_harvelle_bl";
    static constexpr Id COMBO_6 = "6_combo_harvelle_bl";
    static constexpr Id COMBO_1_SALE = "1_combo_sale_harvelle_bl";
    static constexpr Id COMBO_2_SALE = "2_combo_sale_harvelle_bl";
    static constexpr Id COMBO_3_SALE = "3_combo_sale_harvelle_bl";
    static constexpr Id COMBO_4_SALE = "4_combo_sale_harvelle_bl";
    static constexpr Id COMBO_5_SALE = "5_combo_sale_harvelle_bl";
    static constexpr Id COMBO_6_SALE = "6_combo_sale_harvelle_bl";

    /// One in-game booster.
    static constexpr Id SINGLE_SICKLE = "1_single_harvelle_bl";
    static constexpr Id SINGLE_WATERING_CAN = "2_single_harvelle_bl";
    static constexpr Id SINGLE_TRACTOR = "3_single_harvelle_bl";
    static constexpr Id SINGLE_PRESENT = "4_single_harvelle_bl";
    static constexpr Id SINGLE_TORNADO = "5_single_harvelle_bl";
    static constexpr Id SINGLE_SICKLE_SALE = "1_single_sale_harvelle_bl";
    static constexpr Id SINGLE_WATERING_CAN_SALE = "2_single_sale_harvelle_bl";
    static constexpr Id SINGLE_TRACTOR_SALE = "3_single_sale_harvelle_bl";
    static constexpr Id SINGLE_PRESENT_SALE = "4_single_sale_harvelle_bl";
    static constexpr Id SINGLE_TORNADO_SALE = "5_single_sale_harvelle_bl";

    /// Packs of one in-game booster, sold during a level.
    static constexpr Id PREGAME_SICKLE = "1_booster_gamestart_harvelle_bl";
    static constexpr Id PREGAME_WATERING_CAN = "2_booster_gamestart_harvelle_bl";
    static constexpr Id PREGAME_TRACTOR = "3_booster_gamestart_harvelle_bl";
    static constexpr Id PREGAME_PRESENT = "4_booster_gamestart_harvelle_bl";
    static constexpr Id PREGAME_TORNADO = "5_booster_gamestart_harvelle_bl";
    static constexpr Id PREGAME_SICKLE_SALE = "1_booster_gamestart_sale_harvelle_bl";
    static constexpr Id PREGAME_WATERING_CAN_SALE = "2_booster_gamestart_sale_harvelle_bl";
    static constexpr Id PREGAME_TRACTOR_SALE = "3_booster_gamestart_sale_harvelle_bl";
    static constexpr Id PREGAME_PRESENT_SALE = "4_booster_gamestart_sale_harvelle_bl";
    static constexpr Id PREGAME_TORNADO_SALE = "5_booster_gamestart_sale_harvelle_bl";

    /// Packs of one pre-game booster.
    static constexpr Id PRE_GAME_BOOSTER_MOVES_TIME = "pre_game_booster_moves_time";
    static constexpr Id PRE_GAME_BOOSTER_SPECIAL = "pre_game_booster_special";
    static constexpr Id PRE_GAME_BOOSTER_COLORBOMB = "pre_game_booster_colorbomb";
    static constexpr Id PRE_GAME_BOOSTER_LICORICE = "pre_game_booster_licorice";

    /// The screens that offer these hand out the goods themselves.
    static constexpr Id GAMEOVER_MOVES_TIME = "1_more_moves_harvelle_bl";
    static constexpr Id BOSS_SEAL = "boss_seal_harvelle_bl";
    static constexpr Id DAILY_GAME = "daily_game_harvelle_bl";
    static constexpr Id BOSS_1 = "0_damage_boss_harvelle_bl";
    static constexpr Id BOSS_2 = "1_damage_boss_harvelle_bl";

    /// A new shop tile; null for an article that the shop has no tile for.
    static std::shared_ptr<ChineseArticle> getChineseArticle(Id id);

    static std::string getTitle(Id id);

    /// In apples. An unknown id costs 999, has the amount 999 and is not on sale.
    static int getPrice(Id id);
    static int getAmount(Id id);

    /// In percent.
    static int getSale(Id id);
    static Texture getIcon(Id id);
};

} // namespace harvelle
