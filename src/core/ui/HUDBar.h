#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class HUD;
class SoundButton;
class WheelOfFortuneButton;

/// What the HUD shows along the top of the stage: the counters, a row of buttons and the shop button.
class HUDBar : public BrisklaneSprite {
public:
    explicit HUDBar(HUD& hud);

    /// The lower edge of the counters.
    static int walletBottom();

    /// The lower edge of the planks, above the shadow that they cast.
    static double planksBottom();

    /// The lower edge of the counters and buttons that stand between these two x of the stage, or of the
    /// planks where none does.
    double bottomBetween(double left, double right) const;

    void showApples(int apples);

    /// With the time until the next life, if one is being counted down.
    void showLives(int lives, std::optional<std::chrono::seconds> timeLeft = {});

    void setWalletTouchable(bool touchable);
    void checkSound();

private:
    static constexpr double TOP = 10;
    /// The picture of the planks ends in a shadow this tall.
    static constexpr double PLANKS_SHADOW = 6;

    void addPlanks();
    void addWallet(HUD& hud);
    void addButtonRow(HUD& hud);
    void addCornerShopButton(HUD& hud);

    /// The counters and the buttons but the wheel's, which hang lower than the planks.
    std::vector<const Node*> standing_;
    BrisklaneSprite* wallet_ = nullptr;
    TextField* applesBoxNumber_ = nullptr;
    TextField* livesBoxNumber_ = nullptr;
    SoundButton* soundButton_ = nullptr;
    WheelOfFortuneButton* wheel_ = nullptr;
};

} // namespace harvelle
