/*
 * Builds a blocker that springs up from scale 0 and then idles, and that can show the piece it
 * replaced shrinking away.
 */
#include "core/objects/LicoriceMonster.h"

#include "Assets.h"
#include "Game.h"

namespace harvelle {

namespace {

constexpr int IDLE_ANIMATION = 7;
constexpr Seconds GROWTH_TIME = 0.5s;

} // namespace

LicoriceMonster::LicoriceMonster() : Item(ITEM_LICORICE_MONSTER) {
    Juggler& juggler = Game::getInstance().idleAnimationJuggler();
    MovieClip& art = addChild(Assets::getIdleAnimation(IDLE_ANIMATION));
    art.setJuggler(juggler);
    art.alignPivot();
    art.setScale(0);
    art.tween(GROWTH_TIME, Transition::easeOutBack).scaleTo(1).then([&art] { art.playOnce(); });
    idle(art, 8s, juggler);
}

void LicoriceMonster::swallow(std::shared_ptr<Image> picture) {
    // Index 0 puts the picture behind the monster. It keeps its size for the 0.5 s of growth, then
    // shrinks for 0.5 s.
    Image& prey = addChildAt(std::move(picture), 0);
    prey.alignPivot();
    prey.tween(0.5s).after(GROWTH_TIME).scaleTo(0).thenDispose();
}

} // namespace harvelle
