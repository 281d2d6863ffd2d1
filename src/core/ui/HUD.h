#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"
#include "support/Singleton.h"

namespace harvelle {

class ChineseShop;
class HUDBar;
class RopeBox;

/// The layer above every screen. It is the wallet, the only place that changes apples and lives, and it opens
/// the shops. It exists for the whole run; its bar is built when it comes on the stage, after loading.
class HUD : public BrisklaneSprite, public support::Singleton<HUD> {
public:
    static HUD& getHUDInstance() { return getInstance(); }

    void addApples(int value);
    void subApples(int value);

    /// The apples reach the wallet after `wait`, or at the next start if the application ends before.
    void promiseApples(int value, Seconds wait);

    /// If the apples suffice, takes the price and calls `deliver`, storing both or neither.
    bool buy(int price, const Callback& deliver = {});

    /// The lives stay between 0 and their maximum. Below the maximum one comes back every 24 minutes.
    void addLives(int value);
    void subLives(int value);

    /// The countdown stands still in the background; `addLivesForTimeAway` makes that time good.
    void holdLivesTimer();
    void addLivesForTimeAway(Seconds elapsed);

    /// Show and hide the HUD at once.
    void fadeIn();
    void fadeOut();

    /// The lower edge of the counters.
    int getHUDHeight() const;

    /// How far down from the stage's top the bar hides what lies beneath it: 0 while the HUD is hidden.
    double coveredTop() const;

    /// How far down the bar and what stands on it reach between these two x of the stage: 0 while the HUD
    /// is hidden.
    double coveredTopBetween(double left, double right) const;

    /// Opens the lives shop.
    void onLivesBoxPlus();

    /// Opens a fresh item shop, with today's sales.
    void openCornerShop();
    void shopsTouchable(bool value);

    /// Makes the sound button show the mute state again.
    void checkSound();

    /// Opens the credits, unless they are open.
    void addAboutBox();

protected:
    void onFirstStaged() override;

private:
    void payApplesDue();
    void onLivesTick();
    void open(const std::shared_ptr<ChineseShop>& shop);

    HUDBar* bar_ = nullptr;
    Task timer_;
    std::chrono::seconds untilNextLife_ = Constants::NEW_LIVE_TIME;
    std::shared_ptr<ChineseShop> chineseShop_; ///< the lives shop
    std::shared_ptr<ChineseShop> itemShop_;
    std::weak_ptr<RopeBox> aboutBox_;
};

} // namespace harvelle
