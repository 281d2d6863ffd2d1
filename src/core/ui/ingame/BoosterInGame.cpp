/*
 * Draws a booster button from a background, a picture and a badge, added in that order, and slides
 * and rescales it between rest and active.
 */
#include "core/ui/ingame/BoosterInGame.h"

#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

constexpr double ACTIVE_SCALE = 0.75;

} // namespace

BoosterInGame::BoosterInGame(Booster booster)
    : booster_(booster), bg_(addImage("booster_button_0" + std::to_string(booster.type()))),
      boosterArt_(addImage(Booster::picture(booster.type()), {}, Anchor::center)),
      badge_(add<BrisklaneSprite>()) {
    // Measured from the unscaled width, so the position has to be set before the scale.
    boosterArt_.setPosition({0.375 * boosterArt_.width(), 0.45 * bg_.height()});
    boosterArt_.setScale(Constants::BOOSTER_SCALE_FACTOR);
    setX(RESTING_X);
    updateAmount();
}

void BoosterInGame::updateAmount() {
    const int stock = booster_.inventory();
    // The badge is built anew each time, because its picture and label depend on whether there is
    // stock.
    badge_.disposeChildren();
    Image& back = badge_.addImage(stock > 0 ? "goals_number_long" : "booster_button_small");
    back.place({0.7 * back.width(), bg_.height() - 5}, Anchor::bottomLeft);
    if (stock > 0)
        badge_.addLabel(std::to_string(stock), Rect::around(back.bounds().center(), {44, 32}),
                        Fonts::brown(25));
}

void BoosterInGame::setOff() {
    setFilter(Filter::gray);
    setTouchable(false);
}

void BoosterInGame::setActive(bool active) {
    // Lets a caller reset a whole column: buttons already at rest neither click nor move.
    if (active == active_)
        return;
    active_ = active;
    playSound(active ? "click_on_booster" : "click");
    // A quick change back would otherwise leave two tweens pulling at the same property.
    stopTweens();
    boosterArt_.stopTweens();
    tween(active ? 0.2s : 0.1s).to(Prop::x, active ? 0 : RESTING_X);
    boosterArt_.tween(active ? 0.4s : 0.2s).scaleTo(active ? ACTIVE_SCALE : Constants::BOOSTER_SCALE_FACTOR);
}

} // namespace harvelle
