#include "core/screens/game/Removal.h"

#include "core/objects/Animal.h"
#include "core/objects/Horseshoe.h"
#include "core/objects/Plant.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <cmath>

namespace harvelle {

namespace {

bool staysPut(Item& item) {
    return item.type() == ITEM_ROCK || (item.isAnimal() && !as<Animal>(&item)->isDisposable);
}

} // namespace

Removal::Removal(Attempt& attempt) : Concern(attempt) {
    board_.on(Item::REMOVE_ME, [this](Item* item) { removeItemFromBoard(*item); });
}

void Removal::removeOrMutateItem(Item* item) {
    if (!item)
        return;
    if (!item->tile())
        item->setVisible(false);
    else if (item->isMutatable())
        mutateItem(*item);
    else
        removeItemFromBoard(*item);
}

void Removal::removeWithPoints(Item* item) {
    if (item && !item->isMutatable())
        attempt_.ui().addScoreValue(Constants::POINTS_PER_ITEM);
    removeOrMutateItem(item);
}

void Removal::removeEntireRowAndColumn(const Tile& tile) {
    int points = 0;
    const auto clear = [&](std::span<Tile* const> line) {
        for (const Tile* each : line) {
            if (each->item())
                points += Constants::POINTS_PER_ITEM;
            removeOrMutateItem(each->item());
        }
    };
    clear(board_.row(tile.row()));
    clear(board_.visibleColumn(tile.column()));
    attempt_.effects.award(tile, points);
}

void Removal::mutateItem(Item& item) {
    const Tile& tile = *item.tile();
    if (item.type() == ITEM_ICECUBE) {
        playSound("cracking_chocolate_block_op3");
        removeItemFromBoard(item);
        attempt_.effects.createParticleIce(tile);
    } else if (item.type() == ITEM_LICORICE_MONSTER) {
        playSound("ice_cube");
        removeItemFromBoard(item);
        attempt_.licorice.monsterWasHit();
    } else {
        as<Plant>(&item)->mutate();
    }
}

void Removal::removeItemFromBoard(Item& item) {
    Tile& tile = *item.tile();
    if (item.isSpecial() && !item.isTriggered && tile.isFree()) {
        fire(item);
        // A wheel stays until its own effect removes it.
        if (as<Wheel>(&item))
            return;
    }
    if (staysPut(item))
        return;

    if (!item.isMutatable())
        breakSurroundTiles(tile);
    if (tile.isFree())
        leave(item);
    else
        tile.freeOneLevel();
}

void Removal::fire(Item& item) {
    SpecialItemsTrigger& specials = attempt_.specials;
    if (auto* wheel = as<Wheel>(&item)) {
        specials.triggerDonut(*wheel, 1);
    } else if (auto* vegetable = as<Vegetable>(&item)) {
        specials.triggerSparklingAtRandom(*vegetable);
    } else {
        specials.triggerVerezBomb(*as<Horseshoe>(&item), drawNeighbouringKind(*item.tile()));
        // The effect spins a copy. The horseshoe itself is seen again only if it flies to the goal.
        item.setVisible(attempt_.ui().isCurrentGoal(item));
    }
}

ItemType Removal::drawNeighbouringKind(const Tile& tile) const {
    std::vector<ItemType> kinds;
    for (const Tile* neighbour : board_.neighbours(tile)) {
        if (const auto* vegetable = as<Vegetable>(neighbour->item()))
            kinds.push_back(vegetable->type());
    }
    return PieceFactory::drawVegetableKind(kinds);
}

void Removal::breakSurroundTiles(const Tile& tile) {
    for (Tile* neighbour : board_.neighbours(tile)) {
        if (neighbour->isVerezBars())
            neighbour->freeOneLevel();
        else if (Util::isMutableItem(neighbour->item()))
            mutateItem(*neighbour->item());
    }
}

void Removal::leave(Item& item) {
    GameUI& ui = attempt_.ui();
    ui.checkForGoal(item);
    item.tile()->clean();
    item.leaveTile();
    item.stopTweens();

    if (ui.isCurrentGoal(item)) {
        flyToGoal(item);
    } else {
        item.bringToFront();
        item.tween(0.4s).scaleTo(0).then([&item] { item.discard(); });
    }
}

void Removal::flyToGoal(Item& item) {
    animateDelay_ += 0.02s;
    Sprite& layer = attempt_.aboveBoard();
    layer.addChild(share(item));

    const Point target = layer.globalToLocal(attempt_.ui().getPositionOfGoalView());
    const double distance = std::trunc((item.x() - target.x) * layer.scaleX());
    const Seconds time = std::max<Seconds>(distance * 1ms - animateDelay_, display::FRAME);
    item.tween(0.5s, Transition::easeOut).to(Prop::y, target.y);
    item.tween(time / 2, Transition::easeOut).scaleTo(1.5);
    item.tween(time / 2, Transition::easeIn).after(time / 2).scaleTo(0.5);
    item.tween(time).to(Prop::x, target.x).then([&item] { item.discard(); });
}

} // namespace harvelle
