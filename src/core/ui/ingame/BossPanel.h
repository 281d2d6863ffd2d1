#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class ScoreBar;

/// The boss above its health bar, whose middle is the origin.
class BossPanel : public BrisklaneSprite {
public:
    explicit BossPanel(int hp);

    /// Never below 0.
    int getHp() const { return hp_; }

    /// One hit. A beaten boss takes no more.
    void damage(int dmg);

private:
    void idleAfter(Seconds wait);
    void showHealth();
    void showDamage(int dmg);
    void flinch();
    void bang();

    int hp_;
    int hpMax_;
    int angryCount_ = 0;
    ScoreBar* bar_ = nullptr;
    TextField* number_ = nullptr;
    MovieClip* idle_ = nullptr;
    Image* hit_ = nullptr;
    Image* bang_ = nullptr;
    Task recovery_;
};

} // namespace harvelle
