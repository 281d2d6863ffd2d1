#pragma once

#include "Constants.h"
#include "core/Display.h"

namespace harvelle {

class BoosterInGame;

/// The column of booster buttons, of which at most one is active. A touch on a button with stock sends
/// BOOSTER_ON, or BOOSTER_OFF if it was the active one.
class BoostersPanel : public Sprite {
public:
    /// `onEmpty` is called for a touch on a booster without stock.
    explicit BoostersPanel(std::function<void(BoosterType)> onEmpty);

    /// Makes the buttons anew, at rest, for the unlocked boosters as they are stored.
    void initUI();

    /// Null for a booster without a button.
    BoosterInGame* getBoosterView(BoosterType type) const;

    /// Slides the active button back, without an event.
    void resetBoostersPos();

private:
    void onTouch(BoosterInGame& button);

    std::function<void(BoosterType)> onEmpty_;
    std::vector<BoosterInGame*> buttons_;
};

} // namespace harvelle
