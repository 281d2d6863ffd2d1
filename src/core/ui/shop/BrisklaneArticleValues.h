#pragma once

#include "Constants.h"

#include <string_view>
#include <vector>

namespace harvelle {

struct BoosterCount {
    BoosterType type;
    int count;
};

/// One row of the value table.
struct ArticleValues {
    enum Kind { OTHER, MAX_LIVES, LIVES, BUNDLE, SINGLE, PACK, PRE_GAME_PACK };

    static constexpr int NO_VALUE = 999;

    Kind kind = OTHER;
    int price = NO_VALUE;
    int amount = NO_VALUE;
    int sale = 0;
    std::vector<BoosterCount> boosters;  ///< the goods of a bundle, single or pack
    PreGameBoosterType preGameBooster{}; ///< the goods of a pre-game pack
};

/// The one table of the economy: what each article costs and what it holds.
class BrisklaneArticleValues {
public:
    /// An id without a row gets the defaults.
    static const ArticleValues& of(std::string_view id);
};

} // namespace harvelle
