/*
 * Grows the licorice by at most one monster per call of `spread`, which the board's
 * LICORICE_MONSTER event sets off. `deadByLicorice` sends that same event over and over, so the
 * final overrun follows the same rules as a normal turn.
 */
#include "core/screens/game/Licorice.h"

#include "core/events/FarmEvents.h"
#include "core/objects/LicoriceMonster.h"
#include "core/objects/Vegetable.h"
#include "core/screens/game/Attempt.h"
#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <utility>

namespace harvelle {

namespace {

bool holdsMonster(const Tile* tile) {
    return tile->item() && tile->item()->type() == ITEM_LICORICE_MONSTER;
}

// An empty cell counts as spared; a pass-through cell does not, or a level with one could never be
// overrun.
bool isSpared(const Tile* tile) {
    return tile->type() != TILE_PASS_THROUGH && !holdsMonster(tile);
}

} // namespace

Licorice::Licorice(Attempt& attempt) : Concern(attempt) {
    board_.on(FarmEvents::LICORICE_MONSTER, [this] { spread(); });
}

void Licorice::spread() {
    // Comes before the hit is looked at, so a hit outlasts the turns held back: one held turn plus
    // a hit skip two calls, and the third can spread.
    if (licoriceBuffer_ > 0) {
        --licoriceBuffer_;
        return;
    }
    if (std::exchange(hitThisRound_, false) || !isOnBoard())
        return;

    std::vector<Tile*> candidates;
    for (Tile* tile : board_.allTiles()) {
        if (isPlainVegetable(tile->item()) && tile->isFree() && isBeside(*tile))
            candidates.push_back(tile);
    }
    if (candidates.empty())
        return;

    Tile& tile = *Util::random().pick(candidates);
    auto monster = std::make_shared<LicoriceMonster>();
    // The vegetable's art has to be taken before `put` gives its cell to the monster.
    monster->swallow(as<Vegetable>(tile.item())->getItemArt());
    // The sickle reaches only the monsters that a level starts with.
    monster->setTouchable(false);
    board_.put(std::move(monster), tile);
    playSound("licorice");
}

bool Licorice::isBeside(const Tile& tile) const {
    return std::ranges::any_of(board_.neighbours(tile), holdsMonster);
}

bool Licorice::isOnBoard() const {
    return std::ranges::any_of(board_.allTiles(), holdsMonster);
}

bool Licorice::isDeadByLicorice() const {
    return std::ranges::none_of(board_.allTiles(), isSpared);
}

void Licorice::deadByLicorice(Callback done) {
    constexpr Seconds BITE_TIME = 100ms;
    Log::d("InGame", "dead by licorice");
    // With 40 cells the bites come from 0 s to 3.9 s, and `done` runs at 4 + 2 = 6 s.
    const auto bites = static_cast<int>(std::ranges::count_if(board_.visibleTiles(), isSpared));
    for (int bite = 0; bite < bites; ++bite)
        attempt_.timeout(bite * BITE_TIME, [this] { board_.dispatch(FarmEvents::LICORICE_MONSTER); });
    attempt_.timeout(bites * BITE_TIME + 2s, std::move(done));
}

} // namespace harvelle
