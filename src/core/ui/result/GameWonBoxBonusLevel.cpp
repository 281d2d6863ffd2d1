/*
 * Presents the coins of a bonus level. The booster they earn is granted during construction, and
 * the count-up that starts a second later only replays the result: each number it reports goes
 * through the same star rule as the grant. The button takes the box away, changes the screen and
 * opens the following level.
 */
#include "core/ui/result/GameWonBoxBonusLevel.h"

#include "Assets.h"
#include "core/entities/Booster.h"
#include "core/events/NavigationEvent.h"
#include "core/pools/ImagePool.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/RotatingLight.h"
#include "core/ui/StarRow.h"
#include "core/ui/result/CountUp.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

void bounce(Node& node, double from, double to) {
    // A bounce still running on this node would otherwise go on changing its scale.
    node.stopTweens();
    node.setScale(from);
    node.tween(0.5s, Transition::easeOutBounce).scaleTo(to);
}

} // namespace

GameWonBoxBonusLevel::GameWonBoxBonusLevel(int coins, std::shared_ptr<const Level> level)
    : RopeBox(
          "menue_field_01", false, [this] { onOkay(); }, Language::getString("CONTINUE_BUTTON")),
      level_(std::move(level)) {
    const double middle = board().center().x;
    for (int i = 0; i < std::ssize(stars_); ++i)
        stars_[i] = &addImage(StarRow::SLOT, {middle + 100 * (i - 1), 104}, Anchor::center);

    const Point light{middle, 284};
    addImage("menue_box_03", {middle, 170}, Anchor::top);
    add<RotatingLight>().setPosition(light);
    auto& countUp = add<CountUp>(CountUp::Flight{AppleCoinPool::getInstance(), 1, {0, 90}, light});
    shownBooster_ = &addImage(Booster::picture(reward(1)), light, Anchor::center);
    shownBooster_->setVisible(false);
    counter_ = &addLabel("0", {middle - 150, 382, 300, 54}, Fonts::white(50));
    addLabel(Language::getString("APPLE_COINS"), {middle - 320, 434, 640, 50}, Fonts::brown(40));

    // Granted before the count-up, so leaving early does not cost the player the booster. Only the
    // highest star pays: three stars give reward(3) alone.
    if (const int stars = starsBeaten(coins))
        SharedUtil::incrementBooster(reward(stars), 1);
    centerHorizontally();
    animateIn(topAt(0.5));
    timeout(1s, [this, &countUp, coins] { countUp.start(coins, [this](int shown) { showCount(shown); }); });
}

int GameWonBoxBonusLevel::starsBeaten(int coins) const {
    // One coin less is asked for, so that a tie fails: with a star score of 50, 50 coins ask for
    // 49 and 51 ask for 50.
    return level_->starsFor(coins - 1);
}

BoosterType GameWonBoxBonusLevel::reward(int stars) const {
    // Stars count from 1 and the list from 0, so this must not be asked with 0 stars.
    return MapContainer::getBonusLevelBooster(level_->levelId)[stars - 1];
}

void GameWonBoxBonusLevel::showCount(int coins) {
    counter_->setText(std::to_string(coins));
    // One update may pass several star scores, so the loop catches up star by star.
    while (starsShown_ < starsBeaten(coins))
        showNextStar();
}

void GameWonBoxBonusLevel::showNextStar() {
    Image& star = *stars_[starsShown_];
    star.setTexture(Assets::getTexture(StarRow::STARS[starsShown_]));
    bounce(star, 0.5, 1);
    // The increment comes after the star's slot has been used: the first star fills slot 0, then
    // shows reward(1).
    shownBooster_->setTexture(Assets::getTexture(Booster::picture(reward(++starsShown_))));
    shownBooster_->setVisible(true);
    bounce(*shownBooster_, 1, 1.5);
    playSound("boing");
}

void GameWonBoxBonusLevel::onOkay() {
    // From here on the box no longer counts as open.
    animateOut(true);
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_PREGAME});
    MapContainer::getInstance().triggerLevel(MapContainer::getChainedLevel(level_->levelId) + 1);
}

} // namespace harvelle
