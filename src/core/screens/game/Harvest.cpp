/*
 * Turns the runs found on the board into scores, special pieces, merged eggs or collected coins.
 * `resolve` picks the case by the run's first piece, which stands for all, as a run has one type.
 * Vegetable runs work in a fixed order: the new special is made while the centre still shows its
 * kind, old specials fire, the cells are reaped or opened, and only then is the new piece put
 * down, so that its own run cannot remove it.
 */
#include "core/screens/game/Harvest.h"

#include "core/objects/Egg.h"
#include "core/objects/Horseshoe.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/screens/game/Attempt.h"
#include "core/util/SoundManager.h"

namespace harvelle {

namespace {

/// Null for a run of three.
std::shared_ptr<Item> specialFor(const Match& match, ItemType kind) {
    // Four cells are always a straight line: a crossing of two runs has at least 3 + 3 - 1 = 5.
    if (match.elements.size() == 4)
        return PieceFactory::createSparklingItem(kind);
    if (match.type == Match::MIXED)
        return std::make_shared<Wheel>(kind);
    if (match.elements.size() >= 5)
        return std::make_shared<Horseshoe>();
    return nullptr;
}

} // namespace

void Harvest::resolve(const std::vector<Match>& matches) {
    attempt_.removal.resetFlights();
    attempt_.gravity.checkAnimalsAtTheBottom();

    bool coins = false;
    for (const Match& match : matches) {
        const Item* first = match.elements.front()->item();
        if (!first)
            continue;

        Tile& centre = centreOf(match);
        if (first->isEgg()) {
            attempt_.hatchery.processEggMatch(match, *as<Egg>(centre.item()));
        } else if (isVegetableKind(first->type())) {
            processVegetableMatch(match, centre);
        } else if (first->type() == ITEM_APPLE_COIN) {
            coins = true;
            for (const Tile* tile : match.elements)
                attempt_.removal.removeOrMutateItem(tile->item());
        }
    }
    playSound(coins ? "strawberry_coin_collect_op5" : "verez_collection_op2");
}

void Harvest::reap(Item& item) {
    // Read before the removal, since both effects still need the cell.
    const Tile& tile = *item.tile();
    attempt_.removal.removeWithPoints(&item);
    attempt_.effects.createParticleMatch(tile);
    attempt_.effects.paintPointsBurst(tile);
}

Tile& Harvest::centreOf(const Match& match) const {
    for (auto tile = match.elements.rbegin(); tile != match.elements.rend(); ++tile) {
        if (attempt_.swapper.wasSwapped((*tile)->item()))
            return **tile;
    }
    return *match.elements.front();
}

void Harvest::processVegetableMatch(const Match& match, Tile& centre) {
    auto special = specialFor(match, centre.item()->type());
    fireSpecials(match);

    for (Tile* tile : match.elements) {
        // A special fired just before may have emptied the cell already.
        if (!tile->item())
            continue;
        if (tile->isFree())
            reap(*tile->item());
        else
            tile->freeOneLevel();
    }

    if (special) {
        // A fenced centre keeps its piece through the loop above, so the cell is cleared here.
        attempt_.removal.removeOrMutateItem(centre.item());
        board_.put(std::move(special), centre);
    }
}

void Harvest::fireSpecials(const Match& match) {
    for (const Tile* tile : match.elements) {
        Item* item = tile->item();
        if (!item || !item->isSpecial() || !tile->isFree())
            continue;
        // A sparkling piece in a mixed run gets false, the same as in a vertical one.
        if (auto* wheel = as<Wheel>(item))
            attempt_.specials.triggerDonut(*wheel, 1);
        else if (auto* vegetable = as<Vegetable>(item))
            attempt_.specials.triggerSparkling(*vegetable, match.type == Match::HORIZONTAL);
    }
}

} // namespace harvelle
