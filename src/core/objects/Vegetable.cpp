/*
 * Dresses a crop as plain or sparkling and prepares it for reuse: release hands it to the pool
 * instead of disposing of it, and reset clears its former state. Halo and sparkle come and go as a
 * pair, so sparkle_ alone can tell whether the piece is special.
 */
#include "core/objects/Vegetable.h"

#include "Assets.h"
#include "Game.h"
#include "core/particles/ShockWave.h"
#include "core/particles/Sparkling.h"
#include "core/pools/VegetablePool.h"

#include <numbers>
#include <utility>

namespace harvelle {

Vegetable::Vegetable(ItemType type) : Item(type), art_(addChild(Assets::getIdleAnimation(type))) {
    art_.alignPivot(Anchor::bottom);
    art_.setY(40);
    art_.setJuggler(Game::getInstance().idleAnimationJuggler());
}

void Vegetable::setSparkling(bool sparkling) {
    // The old pair goes even when `sparkling` is true, so a repeated call replaces the effect
    // instead of doubling it.
    if (sparkle_) {
        std::exchange(sparkle_, nullptr)->dispose();
        std::exchange(halo_, nullptr)->dispose();
    }
    if (!sparkling)
        return;

    halo_ = &addChildAt(Assets::getImage("sparkling_halo"), 0);
    halo_->alignPivot();
    halo_->setScale(0.85);
    halo_->tween(12s).to(Prop::rotation, 2 * std::numbers::pi).repeat();

    sparkle_ = &add<Sprite>();
    sparkle_->add<Sparkling>();
    sparkle_->add<ShockWave>(1.5, 0.8);
}

std::shared_ptr<Image> Vegetable::getItemArt() const {
    // Takes the second frame, or the first if the clip has just one: min(1, 0) is 0.
    return std::make_shared<Image>(art_.frame(std::min(1, art_.numFrames() - 1)));
}

void Vegetable::reset() {
    cancelAll();
    stopTweens();
    resetItem();
    setSparkling(false);
    art_.stop();
    idle(art_, 8s, Game::getInstance().idleAnimationJuggler());
}

void Vegetable::release() {
    VegetablePool::getInstance().putBack(*this);
}

bool isPlainVegetable(Item* item) {
    return item && !item->isSpecial() && isVegetableKind(item->type());
}

} // namespace harvelle
