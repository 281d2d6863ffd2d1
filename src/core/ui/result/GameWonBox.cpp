/*
 * Builds the board shown after a win and lets it slide in with the win music as soon as it is
 * constructed. Reward and praise follow through calls of their own: one drives the count-up and
 * the apple's growth, the other waits in a task that the continue button cancels. Storing the
 * result needs no box, only the level record.
 */
#include "core/ui/result/GameWonBox.h"

#include "core/events/NavigationEvent.h"
#include "core/pools/ImagePool.h"
#include "core/ui/RotatingLight.h"
#include "core/ui/result/Apple.h"
#include "core/ui/result/CountUp.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr Seconds PRAISE_TIME = 1.5s;
/// The praise keeps clear of the stage's edge and of the board by this much, room for its spring too.
constexpr double PRAISE_CLEARANCE = 8;

} // namespace

GameWonBox::GameWonBox(std::shared_ptr<Level> level)
    : SlidingBoard("menue_field_01"), level_(std::move(level)) {
    const double middle = board().center().x;
    addLabel(Language::getString("GAME_WON_HEAD"), {100, 53, board().width - 200, 130}, Fonts::brown(50));
    const Rect frame = addImage("menu_box_standard", {middle, 223}, Anchor::top).bounds();

    const Point light = frame.center() - Point{200, 0};
    add<RotatingLight>().setPosition(light);
    const Point flightStart{80, level_->isBossLevel() ? 610.0 : 510.0};
    countUp_ = &add<CountUp>(CountUp::Flight{ApplePool::getInstance(), 0.5, flightStart, light});
    apple_ = &add<Apple>();
    apple_->setPosition(light - Point{0, 4});
    apple_->setScale(0.5);

    counter_ = &addLabel("0", {light.x + 100, light.y - 40, 110, 80}, Fonts::brown(55, HAlign::right));
    addLabel(Language::getString("MAGIC_strawberries"), {light.x + 226, light.y - 40, 244, 80},
             Fonts::brown(55, HAlign::left));

    auto& button = add<BLButton>(Language::getString("CONTINUE_BUTTON"));
    button.place({middle, frame.bottom() + 115}, Anchor::center);
    button.on(TRIGGERED, [this] {
        // praise_ holds whichever wait is current, the delay or the check on each frame, so this
        // one call stops either.
        praise_.cancel();
        dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_POSTGAME, level_});
    });

    playMusic("win");
    slideIn(topAt(0.75));
}

void GameWonBox::praise(std::string text, std::string voice) {
    praise_ = delay(SLIDE_TIME, [this, text = std::move(text), voice = std::move(voice)] {
        praise_ = everyFrame([this, text, voice] {
            // Another shout is still up, so the next frame asks again.
            if (ShoutOut::anyShowing())
                return;
            praise_.cancel();
            ShoutOut::doShoutOut(text, PRAISE_TIME, voice, WHITE, praisePlace());
        });
    });
}

ShoutPlace GameWonBox::praisePlace() {
    // The stage's top is global and the board's lies in this box's coordinates, so it is converted
    // first. With the stage's top at -200 and the board's at 0, the praise gets -192 to -8: centre
    // -100, height 184.
    const double top = globalToLocal({0, Util::stageRect().y}).y + PRAISE_CLEARANCE;
    const double bottom = board().y - PRAISE_CLEARANCE;
    const double widest = betweenRopes().width - 2 * PRAISE_CLEARANCE;
    return {.on = this, .y = (top + bottom) / 2, .tallest = bottom - top, .widest = widest, .pops = true};
}

void GameWonBox::submitScore(Level& level) {
    // Must be read before setAchievedStar below, or this win's own stars could pass for those it
    // had before.
    level.starsBefore = SharedUtil::getLevelStars(level.levelId);
    SharedUtil::saveLevelsDone(level.levelId);
    SharedUtil::setLevelScore(level.levelId, level.score);
    SharedUtil::setAchievedStar(level.levelId, level.starsFor(level.score));
}

void GameWonBox::setApplesEarned(int apples) {
    countUp_->start(apples, [this](int shown) { counter_->setText(std::to_string(shown)); });
    // The size follows the reward within limits: 100 apples give 0.6, raised to 0.75; 200 give
    // 1.2; from 250 on it stays at 1.5.
    apple_->tween(2.7s).after(0.7s).scaleTo(std::clamp(1.5 * apples / 250, 0.75, 1.5));
}

} // namespace harvelle
