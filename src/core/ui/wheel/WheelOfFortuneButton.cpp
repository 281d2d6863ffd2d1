/*
 * Opens the prize wheel and signals the free spin. update compares the stored state with free_ and
 * starts animations only on a change; it runs on first staging and whenever the wheel reports a
 * finished spin.
 */
#include "core/ui/wheel/WheelOfFortuneButton.h"

#include "Fonts.h"
#include "Game.h"
#include "core/ui/wheel/WheelOfFortune.h"
#include "core/ui/wheel/WheelPrizes.h"
#include "core/util/CustomTransitions.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"

namespace harvelle {

WheelOfFortuneButton::WheelOfFortuneButton()
    : button_(addButton("button_wheel", [this] { openWheel(); })), badge_(add<BrisklaneSprite>()) {
    const Rect face = localBounds();
    // The pivot moves to the middle so that the pulse grows evenly, and the new position keeps the
    // face where it was.
    button_.alignPivot();
    button_.setPosition(face.center());

    const Rect bubble = badge_.addImage("button_free_bg", {}, Anchor::center).bounds();
    badge_.addLabel(Language::getString("FREE"), Rect::around({}, {bubble.width - 10, bubble.height - 4}),
                    Fonts::white(22));
    badge_.setPosition(face.at(Anchor::bottom) + Point{0, 4});
    // Noted at full size, before the badge is scaled to 0, for coverage to use.
    badgeAtRest_ = Rect::around(badge_.position(), bubble.size());
    badge_.setTouchable(false);
    badge_.setVisible(false);
    badge_.setScale(0);
}

void WheelOfFortuneButton::onFirstStaged() {
    update();
    // The last run may have ended in the middle of a spin. The wallet is complete by the next frame.
    delay(0s, WheelPrizes::collect);
}

void WheelOfFortuneButton::update() {
    if (SharedUtil::isDailyGameTime() == free_)
        return;
    free_ = !free_;
    button_.stopTweens();
    // The pulse may have been stopped anywhere between 1 and 1.2.
    button_.setScale(1);
    // A badge still shrinking would otherwise hide itself after being shown again.
    badge_.stopTweens();
    if (free_) {
        badge_.setVisible(true);
        badge_.tween(0.5s, Transition::easeOutBack).scaleTo(1);
        // This easing ends where it began, so the repeats join without a jump; the peak of 1.2
        // comes after 1 s.
        button_.tween(2s, CustomTransitions::easeBackToStartSmooth).scaleTo(1.2).repeat();
    } else {
        badge_.tween(0.5s, Transition::easeInBack).scaleTo(0).then([this] { badge_.setVisible(false); });
    }
}

Rect WheelOfFortuneButton::localBounds() const {
    // Taken from the texture, so the pulse does not alter the result.
    return {0, 0, button_.upTexture().width(), button_.upTexture().height()};
}

Rect WheelOfFortuneButton::coverage() const {
    const Rect face = globalBounds();
    if (!free_)
        return face;
    const Point topLeft = localToGlobal(badgeAtRest_.at(Anchor::topLeft));
    const Point bottomRight = localToGlobal(badgeAtRest_.at(Anchor::bottomRight));
    return face.united({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

void WheelOfFortuneButton::openWheel() {
    playSound("click");
    // The weak pointer expires with the wheel, so a tap while one exists opens no second. The
    // wheel calls back into this button, which must outlive it.
    if (wheel_.expired())
        wheel_ =
            share(Game::getInstance().addBehindHUD(std::make_shared<WheelOfFortune>([this] { update(); })));
}

} // namespace harvelle
