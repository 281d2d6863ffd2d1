/*
 * Turns a level's tutorial code into what the player sees: a box, an overlay over the board, or
 * nothing. showTutorial() handles the two boxes and the empty code itself and hands every other
 * code to makeOverlay(), which searches the board lessons, then the booster lessons, then tries
 * the boss, and ends with a general text. The layer owns what is made; the caller gets only a weak
 * reference, and only to overlays.
 */
#include "core/screens/Tutorial/LegendBoxes.h"
#include "core/screens/Tutorial/Tutorial.h"
#include "core/screens/Tutorial/TutorialBoss.h"
#include "core/screens/Tutorial/TutorialUseBooster.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/Language.h"

#include <algorithm>

namespace harvelle {
namespace {

/// A list of cells that can stand in a constant table.
class Cells {
public:
    // The array always has 16 places, so count_ keeps how many of them were given. DIRTY_TILE
    // fills all 16; a longer list in a constant table does not compile, since the copy would run
    // past the array.
    constexpr Cells(std::initializer_list<Tutorial::FileCell> cells = {}) : count_(cells.size()) {
        std::ranges::copy(cells, cells_.begin());
    }

    // The view points into this object and must not outlive it. The tables are constants that last
    // as long as the program, so views of their rows stay valid.
    operator std::span<const Tutorial::FileCell>() const { return {cells_.data(), count_}; }

private:
    std::array<Tutorial::FileCell, 16> cells_{};
    std::size_t count_;
};

struct BoardLesson {
    Tutorial::Code code;
    std::string_view textKey;
    bool closeButton;
    Cells holes = {};
    // Cells here need not be among the holes: WHEEL names {4, 3}, which its holes leave out. A row
    // may omit both lists, as PLUS_ONE does, and then has empty ones.
    Cells usable = {};
};

// clang-format off
constexpr BoardLesson BOARD_LESSONS[] = {
    {Tutorial::BASIC_MATCH, "TUTORIAL_BASIC", false,
     {{5, 5}, {6, 5}, {6, 4}, {6, 3}},
     {{5, 5}, {6, 5}}},
    {Tutorial::HORSE_SHOE, "TUTORIAL_HORSESHOE", false,
     {{5, 3}, {5, 2}, {5, 4}, {4, 3}, {6, 3}},
     {{5, 3}}},
    {Tutorial::COMBINE_TWO_SPECIAL_ITEMS, "TUTORIAL_COMBINE_TWO", false,
     {{4, 3}, {4, 4}},
     {{4, 3}, {4, 4}}},
    {Tutorial::WHEEL, "TUTORIAL_WHEEL", true,
     {{4, 2}, {5, 3}, {5, 4}, {5, 5}},
     {{4, 3}}},
    {Tutorial::ICE_BLOCK, "TUTORIAL_ICE_BLOCK", false,
     {{4, 3}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {4, 6}},
     {{5, 3}, {4, 3}}},
    {Tutorial::CHOKOLATE_GRIT, "TUTORIAL_FROZEN_ITEMS", true,
     {{3, 4}, {4, 4}, {5, 4}, {6, 4}},
     {{3, 4}, {4, 4}}},
    {Tutorial::FLOWER, "TUTORIAL_FLOWER", false,
     {{5, 3}, {6, 3}, {7, 3}, {8, 3}, {6, 4}},
     {{6, 3}, {6, 4}}},
    {Tutorial::DIRTY_TILE, "TUTORIAL_DIRTY_TILES", true,
     {{3, 2}, {3, 3}, {3, 6}, {3, 7}, {4, 2}, {4, 3}, {4, 6}, {4, 7},
      {6, 2}, {6, 3}, {6, 6}, {6, 7}, {7, 2}, {7, 3}, {7, 6}, {7, 7}}},
    {Tutorial::ROCK, "TUTORIAL_ROCK", true,
     {{2, 1}, {2, 2}, {3, 5}, {3, 6}, {5, 2}, {5, 3}, {7, 4}, {7, 5}}},
    {Tutorial::PLUS_ONE, "TUTORIAL_PLUS_ONE", true},
    {Tutorial::DRY_CROP, "TUTORIAL_DRYCROP", true,
     {{4, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 3}, {6, 4}, {6, 5}},
     {{4, 5}, {5, 5}}},
    {Tutorial::ANIMALS, "TUTORIAL_ANIMALS", true,
     {{1, 1}, {1, 7}, {2, 4}}},
    {Tutorial::SUPER_HARVEST_MODE, "TUTORIAL_SUPER_HARVEST_MODE", true},
    {Tutorial::LICORICE, "TUTORIAL_LICORICE", false,
     {{3, 3}, {4, 1}, {4, 2}, {4, 3}, {5, 2}, {5, 3}, {5, 4}, {5, 5}},
     {{3, 3}, {4, 3}}},
    {Tutorial::EGG, "TUTORIAL_PRALINE", false,
     {{4, 4}, {4, 3}, {4, 5}, {5, 5}, {6, 5}, {7, 5}},
     {{4, 5}, {5, 5}}},
};
// clang-format on

struct BoosterLesson {
    Tutorial::Code code;
    std::string_view textKey;
    BoosterType booster;
};

constexpr BoosterLesson BOOSTER_LESSONS[] = {
    {Tutorial::SICKLE, "TUTORIAL_SICKLE", BOOSTER_SICKLE},
    {Tutorial::TRACTOR, "TUTORIAL_TRACTOR", BOOSTER_TRACTOR},
    {Tutorial::TORNADO, "TUTORIAL_TORNADO", BOOSTER_TORNADO},
    {Tutorial::GIFT_BOX, "TUTORIAL_GIFTBOX", BOOSTER_GIFT},
    {Tutorial::WATERING_CAN, "TUTORIAL_WATERING_CAN", BOOSTER_WATERING_CAN},
};

std::shared_ptr<Tutorial> makeOverlay(int code, const Grid<Tile*>& tiles) {
    for (const BoardLesson& row : BOARD_LESSONS) {
        if (row.code == code) {
            const Tutorial::Lesson lesson{Language::getString(row.textKey), row.closeButton, row.holes,
                                          row.usable};
            return std::make_shared<Tutorial>(tiles, lesson);
        }
    }
    for (const BoosterLesson& row : BOOSTER_LESSONS) {
        // The button can be null; the row is then passed over, and the code ends at the fallback
        // text instead of an arrow with no target.
        BoosterInGame* button = GameUI::getInstance().getBoosterView(row.booster);
        if (row.code == code && button)
            return std::make_shared<TutorialUseBooster>(tiles, Language::getString(row.textKey), *button);
    }
    if (code == Tutorial::BOSS)
        return std::make_shared<TutorialBoss>(tiles);

    const Tutorial::Lesson fallBack{.text = Language::getString("TUTORIAL_FALLBACK"), .closeButton = true};
    return std::make_shared<Tutorial>(tiles, fallBack);
}

} // namespace

std::weak_ptr<Tutorial> showTutorial(int code, Sprite& layer, const Grid<Tile*>& tiles) {
    if (code == Tutorial::SPARKLING)
        layer.add<TutorialSpecialItems>();
    else if (code == Tutorial::BOOSTER)
        layer.add<TutorialBooster>();
    else if (code != Tutorial::NO_TUTORIAL)
        return share(layer.addChild(makeOverlay(code, tiles)));
    // Empty for the two boxes as well as for NO_TUTORIAL; Attempt::introduce() takes an empty
    // result as its cue to show the goals.
    return {};
}

} // namespace harvelle
