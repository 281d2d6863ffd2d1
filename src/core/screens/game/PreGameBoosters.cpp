#include "core/screens/game/PreGameBoosters.h"

#include "core/objects/Horseshoe.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/screens/InGame.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "core/util/VerezTracker.h"

namespace harvelle {

namespace {

constexpr int EXTRA_MOVES = 5;
constexpr int EXTRA_SECONDS = 15;
constexpr int LAZY_TURNS = 2;

/// In a random order.
std::vector<Tile*> cellsWith(const Board& board, bool (*wanted)(Item*)) {
    std::vector<Tile*> cells;
    for (Tile* tile : board.visibleTiles()) {
        if (wanted(tile->item()))
            cells.push_back(tile);
    }
    Util::shuffle(cells);
    return cells;
}

bool addMovesOrTime(Attempt& attempt) {
    const Level& level = *attempt.level();
    if (level.isTimed())
        attempt.ui().moreTime(level.clockSeconds() + EXTRA_SECONDS);
    else
        attempt.ui().moreMoves(level.maxMoves + EXTRA_MOVES);
    return true;
}

bool addSparklingAndWheel(Attempt& attempt) {
    const auto cells = cellsWith(attempt.board(), [](Item* item) { return as<Vegetable>(item) != nullptr; });
    if (cells.size() < 2)
        return false;
    as<Vegetable>(cells[0]->item())->setSparkling(true);
    attempt.board().put(std::make_shared<Wheel>(cells[1]->item()->type()), *cells[1]);
    return true;
}

bool addHorseshoe(Attempt& attempt) {
    const auto cells = cellsWith(attempt.board(), isPlainVegetable);
    if (cells.empty())
        return false;
    attempt.board().put(std::make_shared<Horseshoe>(), *cells.front());
    return true;
}

bool slowLicorice(Attempt& attempt) {
    attempt.licorice.holdBack(LAZY_TURNS);
    return true;
}

struct PreGameBooster {
    PreGameBoosterType type;
    bool (*apply)(Attempt&);
    void (*track)();
};

constexpr PreGameBooster BOOSTERS[] = {
    {BOOSTER_PREGAME_MORE_MOVES_TIME, addMovesOrTime, VerezTracker::boosterMoreMovesTimeUsed},
    {BOOSTER_PREGAME_SPARKLING_AND_DONUT, addSparklingAndWheel, VerezTracker::boosterSparklingAndDonutUsed},
    {BOOSTER_PREGAME_COLOR_BOMB, addHorseshoe, VerezTracker::boosterColorbombUsed},
    {BOOSTER_PREGAME_LAZY_LICOURICE, slowLicorice, VerezTracker::boosterLicoriceUsed},
};

} // namespace

void doBoosterPreGame(Attempt& attempt) {
    InGame& screen = InGame::getInstance();
    screen.boosterUsed = false;
    for (const auto& [type, apply, track] : BOOSTERS) {
        if (screen.initBoosters[type] && SharedUtil::getBoosterPregameCount(type) > 0 && apply(attempt)) {
            screen.boosterUsed = true;
            track();
            SharedUtil::decrementBoosterPreGame(type);
        }
    }
}

} // namespace harvelle
