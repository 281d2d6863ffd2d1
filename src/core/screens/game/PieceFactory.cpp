#include "core/screens/game/PieceFactory.h"

#include "core/objects/Vegetable.h"
#include "core/pools/VegetablePool.h"
#include "core/screens/game/Attempt.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>
#include <set>

namespace harvelle {

PieceFactory::PieceFactory(Attempt& attempt) : Concern(attempt), kinds_(attempt.level()->availableItems) {}

void PieceFactory::generateItems() {
    for (Tile* tile : board_.allTiles()) {
        if (tile->isEmpty())
            continue;
        const ItemType preset = attempt_.level()->mapItems[tile->row()][tile->column()];
        growIn(Util::getPresetItem(drawInitialType(*tile, preset), preset), *tile);
    }
}

void PieceFactory::generateOverlayTiles() {
    for (Tile* tile : board_.visibleTiles()) {
        const OverlayType overlay = attempt_.level()->overlay[tile->row()][tile->column()];
        if (overlay == OVERLAY_ICE)
            tile->setChocolateLevel(Tile::FULL_ICE);
        else if (overlay == OVERLAY_FENCE)
            tile->setCandybarsOn();
    }
}

void PieceFactory::addDroppableItem(Tile& tile) {
    board_.put(Util::getPresetItem(getRandomItemType(), ITEM), tile);
}

void PieceFactory::noteCascade(int harvests) {
    constexpr int LONG_CASCADE = 10;
    constexpr std::size_t ENOUGH_KINDS = 4;
    if (harvests < LONG_CASCADE)
        return;
    std::set<ItemType> kinds(kinds_.begin(), kinds_.end());
    if (kinds.size() >= ENOUGH_KINDS)
        return;
    kinds.insert({ITEM_BROCCOLI, ITEM_POTATO, ITEM_TOMATO, ITEM_CARROT, ITEM_ONION, ITEM_WATER});
    kinds_.assign(kinds.begin(), kinds.end());
}

std::shared_ptr<Item> PieceFactory::createSparklingItem(ItemType kind) {
    playSound("sparkling_created");
    return VegetablePool::getInstance().getVegetable(kind, true);
}

ItemType PieceFactory::drawVegetableKind(std::vector<ItemType> kinds) {
    std::erase_if(kinds, std::not_fn(isVegetableKind));
    if (kinds.empty())
        return static_cast<ItemType>(ITEM_BROCCOLI + Util::random().below(Constants::MAX_ITEMS));
    return Util::random().pick(kinds);
}

ItemType PieceFactory::getRandomItemType() const {
    return Util::random().pick(kinds_);
}

ItemType PieceFactory::drawInitialType(const Tile& tile, ItemType preset) const {
    // A level with few kinds may have a cell that refuses them all.
    constexpr int MOST_DRAWS = 100;
    const bool needsVegetable = preset == ITEM_WHEEL || preset == ITEM_SPARKLING;
    for (int draws = 1;; ++draws) {
        const ItemType type = needsVegetable ? drawVegetableKind(kinds_) : getRandomItemType();
        if (draws == MOST_DRAWS || isValidItem(tile, type))
            return type;
    }
}

bool PieceFactory::isValidItem(const Tile& tile, ItemType type) const {
    // The cells to the right and below have no piece yet, so their presets stand in.
    const auto hasType = [&](const Tile& other) {
        const Item* item = other.item();
        return type == (item ? item->type() : attempt_.level()->mapItems[other.row()][other.column()]);
    };
    return std::ranges::none_of(board_.neighbours(tile), [&](const Tile* near) {
        const Tile* far = board_.tileAt(2 * near->row() - tile.row(), 2 * near->column() - tile.column());
        return far && !near->isEmpty() && hasType(*near) && (far->isEmpty() || hasType(*far));
    });
}

void PieceFactory::growIn(std::shared_ptr<Item> item, Tile& tile) {
    Item& piece = board_.put(std::move(item), tile);
    if (tile.isHidden())
        return;
    piece.setAlpha(0);
    piece.setScale(0.2);
    piece.tween(0.5s).scaleTo(1).fadeTo(1);
}

} // namespace harvelle
