/*
 * Keeps apples, lives and the shops in step with the stored values. A change is saved through
 * SharedUtil first and then shown on the bar; the HUD itself holds just the countdown to the next
 * life. The bar exists from onFirstStaged() on: the methods for lives and covered height test for
 * it, while those for apples and shops need it to be there.
 */
#include "core/ui/HUD.h"

#include "core/ui/AboutBox.h"
#include "core/ui/HUDBar.h"
#include "core/ui/shop/ChineseShop.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

void HUD::onFirstStaged() {
    bar_ = &add<HUDBar>(*this);
    SharedUtil::transaction([this] {
        // Gold has no use and no counter, but stores have always held it.
        SharedUtil::saveGold(SharedUtil::loadGold());
        payApplesDue();
        // Adds no life, but shows the stored count and starts the refill timer if it is below the
        // maximum.
        addLives(0);
    });
}

void HUD::addApples(int value) {
    const int apples = Util::saturatedSum(SharedUtil::loadApples(), value);
    SharedUtil::saveApples(apples);
    bar_->showApples(apples);
}

void HUD::subApples(int value) {
    addApples(-value);
}

void HUD::promiseApples(int value, Seconds wait) {
    // The debt is saved before the wait, so if the run ends early, the next start pays it.
    // Promises of 50 and 30 are paid together by whichever delay ends first; the other then adds
    // 0.
    SharedUtil::saveApplesDue(SharedUtil::loadApplesDue() + value);
    delay(wait, [this] { payApplesDue(); });
}

void HUD::payApplesDue() {
    SharedUtil::transaction([this] {
        addApples(SharedUtil::loadApplesDue());
        SharedUtil::saveApplesDue(0);
    });
}

bool HUD::buy(int price, const Callback& deliver) {
    if (price > 0 && SharedUtil::loadApples() < price)
        return false;
    SharedUtil::transaction([&] {
        subApples(price);
        if (deliver)
            deliver();
    });
    return true;
}

void HUD::addLives(int value) {
    const int maximum = SharedUtil::loadLifesMax();
    const int lives = std::clamp(Util::saturatedSum(SharedUtil::loadLives(), value), 0, maximum);
    SharedUtil::saveLives(lives);
    if (bar_)
        bar_->showLives(lives);

    if (lives == maximum) {
        timer_.cancel();
        untilNextLife_ = Constants::NEW_LIVE_TIME;
    } else if (!timer_.active()) {
        // A running timer is left alone, so losing another life does not restart the countdown.
        timer_ = interval(1000ms, [this] { onLivesTick(); });
    }
}

void HUD::subLives(int value) {
    addLives(-value);
}

void HUD::onLivesTick() {
    --untilNextLife_;
    if (bar_)
        bar_->showLives(SharedUtil::loadLives(), untilNextLife_);
    if (untilNextLife_ == 0s) {
        // Reset before addLives(), which stops the timer once the lives are full and otherwise
        // lets it run on.
        untilNextLife_ = Constants::NEW_LIVE_TIME;
        addLives(1);
    }
}

void HUD::holdLivesTimer() {
    // untilNextLife_ is kept, so the next addLives() that leaves the lives below the maximum
    // resumes the countdown.
    timer_.cancel();
}

void HUD::addLivesForTimeAway(Seconds elapsed) {
    const int maximum = SharedUtil::loadLifesMax();
    // Counts whole lives: 25 minutes at 10 minutes a life give 2. A negative time gives 0, and
    // clamping before the cast keeps a huge one within int.
    if (SharedUtil::loadLives() < maximum)
        addLives(static_cast<int>(std::clamp<double>(elapsed / Constants::NEW_LIVE_TIME, 0, maximum)));
}

void HUD::fadeIn() {
    setVisible(true);
}

void HUD::fadeOut() {
    setVisible(false);
}

int HUD::getHUDHeight() const {
    return HUDBar::walletBottom();
}

double HUD::coveredTop() const {
    return bar_ && visible() && stage() ? HUDBar::planksBottom() : 0;
}

double HUD::coveredTopBetween(double left, double right) const {
    return bar_ && visible() && stage() ? bar_->bottomBetween(left, right) : 0;
}

void HUD::onLivesBoxPlus() {
    if (!chineseShop_)
        chineseShop_ = ChineseShop::makeLivesShop();
    open(chineseShop_);
}

void HUD::openCornerShop() {
    if (itemShop_)
        itemShop_->animateOut(true);
    itemShop_ = ChineseShop::makeItemShop(Util::weekday());
    open(itemShop_);
}

void HUD::open(const std::shared_ptr<ChineseShop>& shop) {
    playSound("click");
    shop->removeFromParent();
    // Taking the bar's index puts the shop beneath the bar. The removal above comes first because
    // it can shift that index.
    addChildAt(shop, childIndex(*bar_));
    shop->setSubshop(0);
    shop->animateIn();
}

void HUD::shopsTouchable(bool value) {
    bar_->setWalletTouchable(value);
}

void HUD::checkSound() {
    bar_->checkSound();
}

void HUD::addAboutBox() {
    if (const auto box = aboutBox_.lock(); box && box->isOpen())
        return;
    playSound("click");
    aboutBox_ = share(addChildAt(std::make_shared<AboutBox>(), 0));
}

} // namespace harvelle
