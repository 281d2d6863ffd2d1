/*
 * Shows particles, floating numbers and flying horseshoes on layers over the board. The
 * constructor makes the sparks, splinters and dust lines up front, and a request borrows the first
 * idle one, so a long cascade creates no further particle systems. The numbers, the flash and the
 * horseshoes are made anew for each call.
 */
#include "core/screens/game/BoardEffects.h"

#include "Assets.h"
#include "core/objects/Horseshoe.h"
#include "core/particles/LineParticle.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/RimmedLabel.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/CustomTransitions.h"
#include "core/util/Util.h"

#include <algorithm>
#include <cmath>

namespace harvelle {

namespace {

constexpr int SPARK_COUNT = 10;
constexpr int SPLINTER_COUNT = 20;
constexpr int DUST_COUNT = 81;

struct BurstStyle {
    int from;
    Color color;
    double size;
};
// Ordered from the highest threshold down, since the first row that fits is taken: 450 points get
// the row from 400 with size 45, and so do 1500. The row from 0 catches the rest, so points must
// not be negative.
constexpr BurstStyle BURST_STYLES[] = {
    {1501, 0xD9689C, 55}, {400, 0x439976, 45}, {200, 0x875199, 30}, {0, 0xB56ECC, 25}};

void emit(const std::vector<ParticleSystem*>& pool, Point at, Seconds time) {
    const auto idle = std::ranges::find_if_not(pool, &ParticleSystem::isEmitting);
    if (idle == pool.end())
        return;
    (*idle)->setEmitter(at);
    (*idle)->start(time);
}

} // namespace

// The pools keep plain pointers; the layer, which hangs below the board's effects, owns the
// systems.
BoardEffects::BoardEffects(Attempt& attempt) : Concern(attempt) {
    auto& layer = board_.effects().add<Sprite>();
    for (int i = 0; i < SPARK_COUNT; ++i)
        matchParticles_.push_back(&layer.addChild(Assets::getParticles("particleMatch", "particleMatch")));
    for (int i = 0; i < SPLINTER_COUNT; ++i)
        iceParticles_.push_back(&layer.addChild(Assets::getParticles("iceBreak", "ice")));
    for (int i = 0; i < DUST_COUNT; ++i)
        dustLines_.push_back(&layer.add<LineParticle>());
}

void BoardEffects::createParticleMatch(const Tile& tile) {
    emit(matchParticles_, tile.position(), 0.3s);
}

void BoardEffects::createParticleIce(const Tile& tile) {
    emit(iceParticles_, tile.position(), 0.1s);
}

void BoardEffects::doDust(Point at, Point spread) {
    const auto idle = std::ranges::find_if_not(dustLines_, &LineParticle::isEmmiting);
    if (idle != dustLines_.end())
        (*idle)->doDust(at, spread);
}

void BoardEffects::paintPointsBurst(const Tile& tile, int points) {
    const BurstStyle& look =
        *std::ranges::find_if(BURST_STYLES, [&](auto& style) { return points >= style.from; });
    const double cell = Tile::getSize();
    const Rect box = Rect::around(tile.position() + Point{0, std::floor(cell / 2) - 50},
                                  {points < 1000 ? cell : 2 * cell, look.size + 10});
    auto& text = attempt_.aboveBoard().add<RimmedLabel>(std::to_string(points), box, look.size, look.color);
    text.tween(1s).to(Prop::y, -50).fadeTo(0).thenDispose();
}

void BoardEffects::award(const Tile& tile, int points) {
    paintPointsBurst(tile, points);
    attempt_.ui().addScoreValue(points);
}

// The large one whirls for 4 s. The small ones leave after 2 s and burst 2 s later, so all burst
// at the same moment. A flight ends 1 s plus 0.05 s per index after the throw: the sixth lands
// after 1.25 s, and only the first twenty land before they burst.
void BoardEffects::throwHorseshoes(Point from, std::vector<Point> targets) {
    auto& whirling = board_.effects().add<Horseshoe>();
    whirling.setPosition(from);
    whirling.spinning(4s);
    whirling.timeout(4s, [&whirling] { whirling.explode(); });

    // The targets move into the callback, since it runs 2 s after this call has returned.
    attempt_.timeout(2s, [this, from, targets = std::move(targets)] {
        int index = 0;
        for (const Point target : targets) {
            auto& thrown = board_.effects().add<Horseshoe>();
            toss(thrown, from, target, index++);
            thrown.timeout(2s, [&thrown] { thrown.explode(); });
        }
    });

    Image& bob = attempt_.foreground().addImage("bob", {200, Constants::STAGE_HEIGHT}, Anchor::bottom);
    bob.setTouchable(false);
    bob.setY(Constants::STAGE_HEIGHT + bob.height());
    bob.tween(3s, CustomTransitions::easeBackToStartSmooth)
        .to(Prop::y, Constants::STAGE_HEIGHT)
        .thenDispose();
}

void BoardEffects::flashWhite() {
    auto& flash = attempt_.foreground().add<Quad>(Util::stageRect().size());
    flash.setTouchable(false);
    flash.tween(2s).after(0.4s).fadeTo(0).thenDispose();
}

// Only the flight is returned, so a caller can chain to its end. The growth starts after 0.2 s for
// all, while the flight waits by index: index 3 sets off at 0.15 s and lands at 1.15 s.
Tween& BoardEffects::toss(Node& node, Point from, Point to, int index) {
    node.setPosition(from);
    node.setScale(0);
    node.tween(0.8s, Transition::easeOutBack).after(0.2s).scaleTo(1);
    return node.tween(1s, Transition::easeInOut).after(index * 0.05s).moveTo(to);
}

} // namespace harvelle
