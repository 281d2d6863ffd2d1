/*
 * Shows a boss on its health bar and plays the reaction to each hit. The idle clip and the hit
 * picture stand on the same spot and take turns being visible, while the idle animation keeps
 * itself going with random waits. Each call of `damage` updates the health first, then the
 * pictures, then the sounds.
 */
#include "core/ui/ingame/BossPanel.h"

#include "Assets.h"
#include "core/ui/ingame/ScoreBar.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr int HIT_SOUNDS = 4;
constexpr int ANGRY_SOUNDS = 6;

/// The boss complains once for each of these shares of its health that it falls below.
constexpr double ANGRY_BELOW[] = {0.75, 0.5, 0.25};

constexpr double BOSS_SCALE = 0.8;
constexpr double BAR_SCALE = 0.92;

void standOnBar(Node& boss) {
    boss.setScaleX(-BOSS_SCALE);
    boss.setScaleY(BOSS_SCALE);
    boss.place({0, -22}, Anchor::bottom);
}

void playOneOf(const std::string& prefix, int count) {
    playSound(prefix + std::to_string(Util::decoration().below(count)));
}

} // namespace

BossPanel::BossPanel(int hp) : hp_(hp), hpMax_(hp) {
    Image& track = addImage("loading_bar_boss", {}, Anchor::center);
    track.setScale(BAR_SCALE);
    track.setAlpha(0.25);
    bar_ = &add<ScoreBar>("loading_bar_boss", hp);
    bar_->setScale(BAR_SCALE);
    // The faint track is centred on the origin, so the bar is laid on its top left corner to cover
    // it.
    bar_->setPosition(track.bounds().at(Anchor::topLeft));
    number_ = &addLabel("", track.bounds(), Fonts::brown(30));
    showHealth();

    idle_ = &add<MovieClip>(Assets::getAtlasTextures("boss_idle"));
    standOnBar(*idle_);
    idleAfter(Seconds(Util::decoration().between(0, 2)));
    hit_ = &addImage("boss_hit");
    standOnBar(*hit_);
    hit_->setVisible(false);
    bang_ = &addImage("BAM", {}, Anchor::center);
    bang_->setVisible(false);
}

void BossPanel::idleAfter(Seconds wait) {
    delay(wait, [this] {
        idle_->playOnce();
        // Each run arms the next one, 2 to 12 seconds later, even while a hit hides the clip.
        idleAfter(Seconds(Util::decoration().between(2, 12)));
    });
}

void BossPanel::damage(int dmg) {
    if (hp_ <= 0)
        return;
    // Health stops at 0, but the full damage is shown: 8 on a health of 5 leaves 0 and shows "-8".
    hp_ = std::max(0, hp_ - dmg);
    showHealth();
    showDamage(dmg);
    flinch();
    bang();

    playOneOf("boss_hit", HIT_SOUNDS);
    if (hp_ == 0)
        playSound("boss_dead");
    // One hit gives at most one complaint. From 80 to 40 of 100 passes two shares but complains
    // once; the next hit, being below 50, brings the second. Exactly 75 is not yet below.
    if (angryCount_ < std::ssize(ANGRY_BELOW) && hp_ < ANGRY_BELOW[angryCount_] * hpMax_) {
        ++angryCount_;
        playOneOf("boss_angry_", ANGRY_SOUNDS);
    }
}

void BossPanel::showHealth() {
    number_->setText(std::to_string(hp_));
    bar_->setValue(hp_);
}

void BossPanel::showDamage(int dmg) {
    const Rect box{Util::decoration().between(-130, -80), -100, 100, 30};
    addLabel("-" + std::to_string(dmg), box, Fonts::white(22))
        .tween(1s)
        .to(Prop::y, box.y - 50)
        .fadeTo(0)
        .thenDispose();
}

void BossPanel::flinch() {
    idle_->setVisible(false);
    hit_->setVisible(true);
    // Without this, a second hit 0.4 s after the first would be shown for only 0.1 s.
    recovery_.cancel();
    recovery_ = delay(0.5s, [this] {
        idle_->setVisible(true);
        hit_->setVisible(false);
    });
}

void BossPanel::bang() {
    const Anchor spot{Util::decoration().between(0.2, 0.8), Util::decoration().between(0.2, 0.8)};
    // Also drops the ending of an earlier bang, which would hide this one too soon.
    bang_->stopTweens();
    bang_->setVisible(true);
    bang_->setScale(0.7);
    bang_->setPosition(idle_->bounds().at(spot));
    bang_->tween(0.5s, Transition::easeOut).scaleTo(1).to(Prop::y, bang_->y() - 10).then([this] {
        bang_->setVisible(false);
    });
}

} // namespace harvelle
