/*
 * Covers the finished board with a dimmed layer and chooses the box for a loss, a bonus win or an
 * ordinary win. It starts hidden, and `initialize` shows it each time the board ends. After a loss
 * the player may buy a continuation, which sends the box and the pig away and hides the layer
 * again, so one container can go through several losses and then a win. The lost box and the pig
 * are kept between those rounds, while a won box is made when it is needed.
 */
#include "core/ui/result/GameOverContainer.h"

#include "core/events/FarmEvents.h"
#include "core/ui/HUD.h"
#include "core/ui/ingame/ShoutOut.h"
#include "core/ui/result/GameOverBox.h"
#include "core/ui/result/GameWonBox.h"
#include "core/ui/result/GameWonBoxBonusLevel.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr int APPLES_BY_STARS[] = {10, 25, 50, 100};

} // namespace

GameOverContainer::GameOverContainer(std::shared_ptr<Level> level) : level_(std::move(level)) {
    addDimmer(0.75);
    setVisible(false);
    on(FarmEvents::CONTINUE_PLAYING, [this] { onContinuePlaying(); });
}

void GameOverContainer::initialize(bool canPlayOn) {
    const bool gameLost = !level_->isLevelCleared;
    SoundManager::stopAll();
    setVisible(true);
    if (pig_) {
        // The layer may still be leaving after a continue.
        pig_->stopTweens();
        pig_->setVisible(gameLost);
    }
    if (gameLost)
        showLost(canPlayOn);
    else if (level_->isBonusLevel())
        add<GameWonBoxBonusLevel>(level_->score, level_);
    else
        showWon();
}

void GameOverContainer::showWon() {
    GameWonBox& box = add<GameWonBox>(level_);
    // The box comes down through the shouts of the board's last moments, in front of them.
    ShoutOut::putBehind(box);
    // The star count is used as an index further down, so it has to stay within 0 to 3. No star
    // brings no praise but still earns 10 apples.
    const int stars = level_->starsFor(level_->score);
    if (stars > 0) {
        const std::string number = std::to_string(stars);
        box.praise(Language::getString("STAR_" + number), "star" + number);
    }
    const int apples = APPLES_BY_STARS[stars];
    level_->applesCollected = apples;
    // The score and the apples are stored within one transaction, so they belong together.
    SharedUtil::transaction([&] {
        GameWonBox::submitScore(*level_);
        HUD::getHUDInstance().promiseApples(apples, SlidingBoard::SLIDE_TIME);
    });

    // The box learns its apples only after the slide, so the count does not begin while it is
    // still moving.
    delay(SlidingBoard::SLIDE_TIME, [&box, apples] { box.setApplesEarned(apples); });

    Image& farmer =
        addImage("farmer", {double(Constants::STAGE_WIDTH), Constants::STAGE_HEIGHT}, Anchor::bottomLeft);
    farmer.setScale(Util::narrowStageScale());
    farmer.setTouchable(false);
    // The farmer comes in from the right edge and stops with 30 of his width still outside: at a
    // width of 300, his left side rests 270 from that edge.
    farmer.tween(SlidingBoard::SLIDE_TIME).to(Prop::x, Constants::STAGE_WIDTH - farmer.width() + 30);
}

void GameOverContainer::showLost(bool canPlayOn) {
    // Reusing the box matters beyond saving work: it takes a life when first staged, so a new one
    // for each loss would take another.
    if (!gameOverBox_) {
        gameOverBox_ = &add<GameOverBox>(level_);
        pig_ = &addImage("character_pig", {0, Constants::STAGE_HEIGHT - 50}, Anchor::bottomLeft);
        // The negative scale mirrors the pig about its left anchor, so it extends leftwards from
        // its x. That is why it rests with x at the stage's full width and starts one width
        // further right.
        pig_->setScaleX(-Util::narrowStageScale());
        pig_->setScaleY(Util::narrowStageScale());
        pig_->setTouchable(false);
    }
    gameOverBox_->setCanPlayOn(canPlayOn);
    gameOverBox_->slideIn(gameOverBox_->topAt(0.5));
    pig_->setX(Constants::STAGE_WIDTH + pig_->width());
    pig_->tween(SlidingBoard::SLIDE_TIME, Transition::easeOut).to(Prop::x, Constants::STAGE_WIDTH);
}

void GameOverContainer::onContinuePlaying() {
    // Both pointers are set by the first `showLost`, so this event must not arrive before a loss.
    gameOverBox_->slideOut();
    pig_->stopTweens();
    // The layer stays visible until the pig has crossed the stage. If the board ends again sooner,
    // `initialize` stops this tween so that its ending does not hide the new result.
    pig_->tween(SlidingBoard::SLIDE_TIME, Transition::easeIn).to(Prop::x, -pig_->width()).then([this] {
        setVisible(false);
    });
}

} // namespace harvelle
