#pragma once

#include "core/Display.h"

namespace harvelle {

class ChineseArticle;

/// The catalogue of all that apples can buy. An article's id is also the language key of its title.
class ArticleFactory {
public:
    static constexpr std::string_view GAMEOVER_MOVES_TIME = "1_more_moves_harvelle_bl";
    static constexpr std::string_view BOSS_SEAL = "boss_seal_harvelle_bl";

    static int getPrice(std::string_view id);
    static int getAmount(std::string_view id);
    static Texture getIcon(std::string_view id);
};

} // namespace harvelle
