/*
 * Opens a boss level's lock, free or for apples, and then leads to the pregame screen. On a tap,
 * price decides the way: 0 records the opening at once, while anything more puts up a box with
 * buyOut as its callback. Both ways end in playOpening.
 */
#include "core/screens/mapscreen/BossSeal.h"

#include "core/events/NavigationEvent.h"
#include "core/ui/HUD.h"
#include "core/ui/map/BossSealBox.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr int APPLES_PER_MISSING_STAR = 100;

} // namespace

BossSeal::BossSeal(int nr) : nr_(nr) {
    addButton("bossSeal", [this] { onClick(); }).alignPivot();
}

void BossSeal::onClick() {
    if (opened_)
        return;
    if (price() > 0) {
        offerBuyOut();
        return;
    }
    SharedUtil::openNewBossSeal(nr_);
    playOpening();
}

// Level 120 needs 251 stars, so a player with 240 pays 11 * 100 = 1100 apples.
int BossSeal::price() const {
    return std::max(starsNeeded(nr_) - SharedUtil::getStarsAchieved(), 0) * APPLES_PER_MISSING_STAR;
}

void BossSeal::offerBuyOut() {
    playSound("click");
    // A second tap replaces the box instead of stacking another on it.
    if (const auto earlier = box_.lock())
        earlier->dispose();
    box_ = share(Util::stage().add<BossSealBox>(SharedUtil::getStarsAchieved(), starsNeeded(nr_), price(),
                                                [this] { buyOut(); }));
}

void BossSeal::buyOut() {
    if (HUD::getHUDInstance().buy(price(), [this] { SharedUtil::openNewBossSeal(nr_); }))
        playOpening();
}

void BossSeal::playOpening() {
    // Set before the fade, so that a tap during those two seconds does nothing.
    opened_ = true;
    tween(2s, Transition::easeOut).to(Prop::rotation, 6).fadeTo(0).then([this] { setVisible(false); });
    playSound("boss_lock_unlocked_ op1");
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_PREGAME});
}

} // namespace harvelle
