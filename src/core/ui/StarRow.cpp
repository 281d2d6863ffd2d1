/*
 * Lays out a row of slots and puts stars on them, at rest or flying in with particles. Slots and
 * stars share `slotPosition`, so a star ends up over the slot of its index.
 */
#include "core/ui/StarRow.h"

#include "Assets.h"
#include "core/util/Util.h"
#include "display/ParticleSystem.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr double GAP = 30;

Point slotPosition(int index) {
    return {index * (Assets::getTexture(StarRow::SLOT).width() + GAP), 0};
}

} // namespace

StarRow::StarRow() {
    for (int i = 0; i < Level::MAX_STARS; ++i)
        addImage(SLOT, slotPosition(i));
    setTouchable(false);
}

void StarRow::showEarned(int stars) {
    for (int i = 0; i < std::min(stars, Level::MAX_STARS); ++i)
        addStar(i);
}

void StarRow::showResult(int stars, int earnedBefore) {
    // With 3 stars and 1 earned before, the first lies still and the other two fly in. With 2 and
    // 3, both lie still and none flies.
    showEarned(std::min(stars, earnedBefore));
    for (int i = earnedBefore; i < stars; ++i)
        flyIn(addStar(i));
}

Image& StarRow::addStar(int index) {
    return addImage(STARS[index], slotPosition(index));
}

void StarRow::flyIn(Image& star) {
    const Point slot = star.position();
    star.setPosition({slot.x + Util::decoration().between(0, 200), Util::decoration().between(500, 700)});
    star.setAlpha(0);

    ParticleSystem& sparkle = addChild(Assets::getParticles("starSparkle", "particleMatch"));
    sparkle.setEmitter(star.bounds().center());
    sparkle.start();

    star.tween(0.3s).fadeTo(1);
    star.tween(1s).moveTo(slot + Point{-2, 2}).onUpdate([&](double) {
        // The particles are a sibling of the star, so their emitter has to be moved along.
        sparkle.setEmitter(star.bounds().center());
    });
}

} // namespace harvelle
