/*
 * Runs a spin from payment to prize. spin draws the stopping angle before the wheel moves and has
 * the matching segment stored with the payment; showPrize pays it out once the wheel stands.
 * Between the two setReady calls the spin button is disabled, and that state also tells the
 * removal handler that a spin is under way.
 */
#include "core/ui/wheel/WheelOfFortune.h"

#include "Assets.h"
#include "core/events/FarmEvents.h"
#include "core/ui/shop/PurchaseInfo.h"
#include "core/ui/wheel/PrizeWheel.h"
#include "core/ui/wheel/WheelPrizes.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "core/util/VerezTracker.h"

#include <numbers>

namespace harvelle {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;

} // namespace

WheelOfFortune::WheelOfFortune(Callback onSpinEnded)
    : RopeBox("menue_field_01", true), onSpinEnded_(std::move(onSpinEnded)), wheel_(add<PrizeWheel>()),
      spinButton_(add<BLButton>("", BLButton::GREEN_LONG, Assets::getTexture("appleIcon"))) {
    wheel_.setPosition(board().center() - Point{0, 50});
    wheel_.setRotation(Util::random().between(0, FULL_TURN));
    addImage("point", {384, 433}).setTouchable(false);
    spinButton_.setIconOffset(40);
    spinButton_.place({board().width / 2, 526}, Anchor::top);
    spinButton_.on(TRIGGERED, [this] { spin(); });
    on(FarmEvents::ROPE_BOX_REMOVED, [this] {
        // A level that starts behind the wheel cuts a spin short.
        if (!spinButton_.enabled()) {
            // If the wheel had already stopped, nothing is due any more and this does nothing.
            WheelPrizes::collect();
            onSpinEnded_();
        }
    });
    setReady(true);
    animateIn(0, true);
}

void WheelOfFortune::spin() {
    // The range spans one whole turn, so every segment can be reached from any starting rotation.
    const double target = wheel_.rotation() + Util::random().between(2, 3) * FULL_TURN;
    const int segment = WheelPrizes::segmentAt(target);
    if (!WheelPrizes::payForSpin(segment)) {
        // Nothing was paid and the button is still enabled, so the removal handler does not take
        // this for a cut spin.
        animateOut(true);
        return;
    }
    setReady(false);
    VerezTracker::spinningWheelWithCosts();
    playSound("wheel2");
    wheel_.tween(3s, Transition::easeOut).to(Prop::rotation, target).then([this, segment] {
        showPrize(segment);
    });
}

void WheelOfFortune::showPrize(int segment) {
    playSound("spinning_wheel_won_jingle");
    // The prize is granted before its animation, so closing the box during the show cannot lose
    // it.
    WheelPrizes::collect();
    wheel_.showPrize(segment);
    // The toast appears as the prize reaches the hub.
    delay(PrizeWheel::SHOW_STEP, [segment] {
        Node& toast = PurchaseInfo::show("+" + std::to_string(WheelPrizes::SEGMENTS[segment].amount));
        toast.setY(toast.y() + 125); // clear of the prize
    });
    // After three steps the prize is back on its spoke. An earlier spin would turn the wheel under
    // a prize still being posed.
    delay(3 * PrizeWheel::SHOW_STEP, [this] {
        setReady(true);
        onSpinEnded_();
    });
}

void WheelOfFortune::setReady(bool ready) {
    spinButton_.setEnabled(ready);
    spinButton_.setFilter(ready ? Filter::none : Filter::gray);
    if (!ready) {
        closeButtonDisabled();
        return;
    }
    closeButtonEnabled();
    // Read afresh after each spin, so the label changes from the free text to 1600 once the day's
    // spin is used.
    spinButton_.setText(SharedUtil::isDailyGameTime() ? Language::getString("FREE")
                                                      : std::to_string(WheelPrizes::PRICE));
}

} // namespace harvelle
