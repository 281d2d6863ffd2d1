/*
 * Merges the eggs of a run into one and times the attempt's hold around it. `processEggMatch`
 * takes the hold when `evolving_` is empty and adds to that list, and `finishOldest` gives it back
 * when the last egg leaves, so overlapping merges share one hold. Eggs from `crack` stay out of
 * the list and hold the board through `specials` instead.
 */
#include "core/screens/game/Hatchery.h"

#include "core/objects/Egg.h"
#include "core/screens/game/Attempt.h"

#include <algorithm>

namespace harvelle {

namespace {

constexpr Seconds MERGE_TIME = 0.3s;
constexpr Seconds UNTIL_EVOLVING = 200ms;
constexpr Seconds EVOLUTION = Egg::EVOLVE_TIME + 500ms;

} // namespace

Hatchery::Hatchery(Attempt& attempt) : Concern(attempt) {
    board_.on(Egg::COLLECT_ME, [this](Egg* egg) { attempt_.harvest.reap(*egg); });
}

void Hatchery::processEggMatch(const Match& match, Egg& mainEgg) {
    if (evolving_.empty())
        attempt_.holdForEggs();
    // Listed before the loop, so that `isEvolving` passes over the main egg itself.
    const auto egg = evolving_.emplace_back(share(mainEgg));

    for (const Tile* tile : match.elements) {
        if (attempt_.licorice.isBeside(*tile))
            attempt_.licorice.holdBack(1);

        // Two runs may share a cell: its egg has then merged already, or is the other run's main egg.
        Item* other = tile->item();
        if (!other || isEvolving(other))
            continue;
        other->leaveTile();
        other->tween(MERGE_TIME, Transition::easeInOut).moveTo(egg->position()).thenDispose();
    }

    egg->bringToFront();
    egg->tween(MERGE_TIME, Transition::easeInOut).scaleTo(1.2);
    attempt_.timeout(UNTIL_EVOLVING, [egg] { egg->evolve(); });
    attempt_.timeout(UNTIL_EVOLVING + EVOLUTION, [this] { finishOldest(); });
}

void Hatchery::crack(Egg& egg) {
    egg.evolve();
    attempt_.timeout(EVOLUTION, attempt_.specials.holding([] {}));
}

bool Hatchery::isEvolving(const Item* item) const {
    return std::ranges::any_of(evolving_, [item](const auto& egg) { return egg.get() == item; });
}

void Hatchery::finishOldest() {
    // Every merge waits equally long, so the first begun is the first done.
    evolving_.erase(evolving_.begin());
    if (evolving_.empty())
        attempt_.releaseEggs();
}

} // namespace harvelle
