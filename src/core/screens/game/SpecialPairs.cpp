#include "core/screens/game/SpecialPairs.h"

#include "core/objects/Horseshoe.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/particles/BigBomb.h"
#include "core/particles/SpinningWheel.h"
#include "core/particles/SweepWave.h"
#include "core/particles/VerezBombShootingStar.h"
#include "core/screens/game/Attempt.h"
#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <utility>

namespace harvelle {

namespace {

constexpr Seconds THROW_TIME = 2s;
constexpr Seconds WHEELS_FIRE_TIME = 4.5s;

} // namespace

SpecialPairs::SpecialPairs(Attempt& attempt) : Concern(attempt) {
    board_.on(BigBomb::EXLODING, [this] { doingWhiteFlash(); });
}

void SpecialPairs::trigger(Item& dragged, Item& other) {
    dragged.isTriggered = other.isTriggered = true;

    if (auto* ball = as<Horseshoe>(dragged.type() == ITEM_HORSESHOE ? &dragged : &other)) {
        Item& partner = ball == &dragged ? other : dragged;
        if (partner.type() == ITEM_HORSESHOE)
            triggerSuperVerezBomb(*ball);
        else if (auto* wheel = as<Wheel>(&partner))
            triggerVerezBombAndDonut(*ball, *wheel);
        else
            triggerVerezBombAndSparkling(*ball, partner.type());
    } else if (as<Wheel>(&dragged) && as<Wheel>(&other)) {
        attempt_.specials.triggerDonut(*as<Wheel>(&dragged), 2);
    } else if (as<Vegetable>(&dragged) && as<Vegetable>(&other)) {
        attempt_.specials.triggerSparkling(*as<Vegetable>(&dragged), true);
        attempt_.specials.triggerSparkling(*as<Vegetable>(&dragged), false);
    } else {
        triggerDonutAndSparkling(dragged);
    }
}

void SpecialPairs::liftSpentHorseshoe() {
    if (const auto ball = ball_.lock(); ball && ball->tile()) {
        ball->leaveTile();
        board_.effects().addChild(ball);
    }
}

void SpecialPairs::triggerDonutAndSparkling(Item& item) {
    playSound("special_item_donut_sparkling");
    SpecialItemsTrigger& specials = attempt_.specials;
    const Point centre = item.position();
    const int row = item.tile()->row();
    const int column = item.tile()->column();

    const auto sweep = [&](std::span<Tile* const> line, bool isHorizontal, Seconds start) {
        for (const auto& target : SpecialItemsTrigger::targetsOn(line)) {
            attempt_.timeout(start + SpecialItemsTrigger::sweepTime(centre, *target, isHorizontal),
                             specials.removing(target));
        }
    };
    for (const bool isHorizontal : {true, false}) {
        const Seconds start = isHorizontal ? 0.5s : 1.0s;
        for (const int side : {-1, 0, 1}) {
            if (isHorizontal && board_.tileAt(row + side, column))
                sweep(board_.row(row + side), true, start);
            else if (!isHorizontal && board_.tileAt(row, column + side))
                sweep(board_.visibleColumn(column + side), false, start);
        }
        attempt_.timeout(start, [this, kind = item.type(), isHorizontal, centre] {
            board_.effects().add<SweepWave>(kind, isHorizontal, SweepWave::WIDE).setPosition(centre);
        });
    }

    constexpr Seconds SPIN_TIME = 2s;
    item.setVisible(!as<Wheel>(&item));
    attempt_.aboveBoard().add<SpinningWheel>(item.type(), 1, 4, SPIN_TIME).setPosition(centre);
    attempt_.delay(SPIN_TIME + SpinningWheel::RUN_OUT_TIME, specials.holding([this, spent = share(item)] {
        attempt_.removal.removeWithPoints(spent.get());
    }));
}

void SpecialPairs::triggerVerezBombAndSparkling(Horseshoe& ball, ItemType kind) {
    constexpr Seconds FIRE_TIME = 5.5s;
    playSound("special_item_candybomb_sparkling");
    spinAndExplode(ball, FIRE_TIME);

    int index = 0;
    for (const auto& target : vegetablesOf(kind)) {
        if (!target->tile()->isFree())
            continue;
        target->tile()->setItem(nullptr);

        attempt_.timeout(THROW_TIME + index * 50ms, [this, from = ball.position(), to = target->position()] {
            board_.effects().add<VerezBombShootingStar>(from, to);
        });
        attempt_.timeout(3.5s + index * 50ms, [target] { target->setSparkling(true); });
        attempt_.timeout(FIRE_TIME + index * 100ms, attempt_.specials.holding([this, target] {
            attempt_.specials.triggerSparklingAtRandom(*target);
        }));
        ++index;
    }
}

void SpecialPairs::triggerVerezBombAndDonut(Horseshoe& ball, Wheel& donut) {
    playSound("special_item_candybomb_donut");
    spinAndExplode(ball, WHEELS_FIRE_TIME);
    donut.tween(0.5s, Transition::easeInOut)
        .moveTo(ball.position())
        .fadeTo(0)
        .then(attempt_.specials.holding([this, &donut] { attempt_.removal.removeOrMutateItem(&donut); }));

    int index = 0;
    for (const auto& target : vegetablesOf(donut.type())) {
        if (!target->isSparkling())
            throwWheel(ball.position(), target, index++);
    }
    Log::d("SpecialItemsTrigger", "throw donuts: {}", index);
}

void SpecialPairs::throwWheel(Point from, const std::shared_ptr<Vegetable>& target, int index) {
    Tile* tile = target->tile();
    // On a free cell neither piece is on the grid, so the other wheels pass them by.
    if (tile->isFree())
        tile->setItem(nullptr);

    const auto wheel = std::make_shared<Wheel>(target->type());
    const auto land = [wheel = wheel.get(), target, tile] { // harmless a second time
        if (!target->tile())
            return;
        if (tile->item() == target.get())
            tile->setItem(wheel);
        wheel->setTile(tile);
        target->discard();
    };

    attempt_.timeout(THROW_TIME, [this, wheel, from, tile, index, land] {
        board_.pieces().addChild(wheel);
        BoardEffects::toss(*wheel, from, tile->position(), index).then(land);
    });
    attempt_.timeout(WHEELS_FIRE_TIME, attempt_.specials.holding([this, wheel, land] {
        // The last of a great many is still in the air, and so are all after a while in the background.
        land();
        attempt_.specials.triggerDonut(*wheel, 1);
    }));
}

void SpecialPairs::triggerSuperVerezBomb(Horseshoe& ball) {
    playSound("special_item_candybomb_candybomb");
    ball.setVisible(false);
    board_.effects().add<BigBomb>(6s).setPosition(ball.position());
    endBigBomb_ = attempt_.specials.holding([] {});
}

void SpecialPairs::doingWhiteFlash() {
    attempt_.effects.flashWhite();
    for (const Tile* tile : board_.visibleTiles())
        attempt_.removal.removeWithPoints(tile->item());
    attempt_.timeout(2s, std::exchange(endBigBomb_, {}));
}

void SpecialPairs::spinAndExplode(Horseshoe& ball, Seconds time) {
    ball_ = share(ball);
    ball.bringToFront();
    ball.spinning(4s);
    attempt_.timeout(time, attempt_.specials.holding([spent = share(ball)] { spent->explode(); }));
}

std::vector<std::shared_ptr<Vegetable>> SpecialPairs::vegetablesOf(ItemType kind) const {
    std::vector<std::shared_ptr<Vegetable>> vegetables;
    for (const Tile* tile : board_.visibleTiles()) {
        if (auto* vegetable = as<Vegetable>(tile->item()); vegetable && vegetable->type() == kind)
            vegetables.push_back(share(*vegetable));
    }
    Util::shuffle(vegetables);
    return vegetables;
}

} // namespace harvelle
