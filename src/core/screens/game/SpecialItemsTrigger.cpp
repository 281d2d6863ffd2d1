#include "core/screens/game/SpecialItemsTrigger.h"

#include "core/objects/Horseshoe.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/particles/DonutParticle.h"
#include "core/particles/Explosion.h"
#include "core/particles/ShockWave.h"
#include "core/particles/SpinningWheel.h"
#include "core/particles/SweepWave.h"
#include "core/screens/game/Attempt.h"
#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <cmath>

namespace harvelle {

namespace {

std::vector<Tile*> squareAround(const Board& board, const Tile& centre, int radius) {
    std::vector<Tile*> square;
    for (int row = centre.row() - radius; row <= centre.row() + radius; ++row) {
        for (int column = centre.column() - radius; column <= centre.column() + radius; ++column) {
            if (Tile* tile = board.tileAt(row, column))
                square.push_back(tile);
        }
    }
    return square;
}

void pullIn(Item& item, Point to, Seconds wait) {
    Tween& pull = item.tween(1s, Transition::easeInOut).after(wait).moveTo(to);
    if (item.tile()->isHidden()) {
        item.setAlpha(0);
        item.setVisible(true);
        pull.fadeTo(1);
    }
}

} // namespace

SpecialItemsTrigger::SpecialItemsTrigger(Attempt& attempt)
    : Concern(attempt), holds_([&attempt] { attempt.holdForEffects(); }) {}

Callback SpecialItemsTrigger::removing(std::shared_ptr<Item> target) {
    return holding([this, target = std::move(target)] { attempt_.removal.removeOrMutateItem(target.get()); });
}

void SpecialItemsTrigger::triggerDonut(Wheel& wheel, int radius) {
    constexpr Seconds STAGGER = 0.1s;
    playSound("donut_op1");
    const Point centre = wheel.tile()->position();
    wheel.isTriggered = true;
    wheel.stopTweens();
    wheel.setPosition(centre);
    wheel.setScale(1);
    wheel.setVisible(false);

    const Targets targets = targetsOn(squareAround(board_, *wheel.tile(), radius), &wheel);
    const Seconds pullTime = static_cast<int>(targets.size()) * STAGGER;
    Seconds wait = pullTime + 0.4s;
    for (const auto& target : targets) {
        if (!target->isSpecial() && Util::isMoveableItem(target.get()))
            pullIn(*target, centre, wait);
        attempt_.delay(wait + 1s, [this, target] { attempt_.removal.removeWithPoints(target.get()); });
        wait -= STAGGER;
    }

    board_.effects().add<DonutParticle>().setPosition(centre);
    attempt_.aboveBoard()
        .add<SpinningWheel>(wheel.type(), 0.75, 4 * radius, pullTime + 2s)
        .setPosition(centre);
    const auto finish = [this, spent = share(wheel)] {
        spent->setVisible(true);
        attempt_.removal.removeOrMutateItem(spent.get());
    };
    attempt_.delay(pullTime + 2s + SpinningWheel::RUN_OUT_TIME, holding(finish));
}

void SpecialItemsTrigger::triggerSparkling(Vegetable& item, bool isHorizontal) {
    constexpr Seconds WIND_UP = 0.5s;
    const Tile& tile = *item.tile();
    const Point centre = tile.position();
    item.isTriggered = true;
    item.setVisible(false);

    Image& copy = attempt_.aboveBoard().addChild(item.getItemArt());
    copy.alignPivot();
    copy.setPosition(centre);
    const auto burst = [this, spent = share(item), centre, isHorizontal] {
        playSound("sparkling_exlplosion_op1");
        board_.effects().add<Explosion>(0.5s).setPosition(centre);
        board_.effects().add<SweepWave>(spent->type(), isHorizontal, SweepWave::NARROW).setPosition(centre);
        attempt_.aboveBoard().add<ShockWave>(2).setPosition(centre);
        attempt_.removal.removeWithPoints(spent.get());
    };
    copy.tween(WIND_UP, Transition::easeInOut).scaleTo(1.3).then(holding(burst)).thenDispose();

    const Targets targets = isHorizontal ? targetsOn(board_.row(tile.row()), &item)
                                         : targetsOn(board_.visibleColumn(tile.column()), &item);
    Log::d("SpecialItemsTrigger", "{} items to destroy", targets.size());
    for (const auto& target : targets)
        attempt_.delay(WIND_UP + sweepTime(centre, *target, isHorizontal), removing(target));
}

void SpecialItemsTrigger::triggerSparklingAtRandom(Vegetable& item) {
    triggerSparkling(item, Util::random().uniform() > 0.5);
}

void SpecialItemsTrigger::triggerVerezBomb(Horseshoe& item, ItemType type) {
    playSound("special_item_candybomb");
    item.isTriggered = true;
    item.tile()->setItem(nullptr);
    item.setVisible(false);

    Targets targets;
    std::vector<Point> places;
    for (Tile* tile : board_.visibleTiles()) {
        if (tile->isFree() && tile->item() && tile->item()->type() == type) {
            targets.push_back(share(*tile->item()));
            places.push_back(tile->position());
            tile->setItem(nullptr);
        }
    }

    attempt_.effects.throwHorseshoes(item.position(), std::move(places));
    const auto collect = [this, targets] {
        for (const auto& target : targets)
            attempt_.removal.removeWithPoints(target.get());
    };
    attempt_.timeout(targets.empty() ? 4s : 6.1s, holding(collect));
}

SpecialItemsTrigger::Targets SpecialItemsTrigger::targetsOn(std::span<Tile* const> tiles,
                                                            const Item* except) {
    Targets targets;
    for (const Tile* tile : tiles) {
        Item* item = tile->item();
        if (item && item != except && !item->isAnimal() && !item->isEgg() && item->type() != ITEM_ROCK)
            targets.push_back(share(*item));
    }
    return targets;
}

Seconds SpecialItemsTrigger::sweepTime(Point from, const Item& target, bool isHorizontal) {
    const Point way = target.position() - from;
    return std::abs(isHorizontal ? way.x : way.y) / Tile::getSize() * 50ms;
}

} // namespace harvelle
