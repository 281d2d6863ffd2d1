#pragma once

#include "core/screens/Tutorial/Tutorial.h"

namespace harvelle {

class BoosterInGame;

/// Points at a booster's button and tops its stock up. Only using a booster ends it.
class TutorialUseBooster : public Tutorial {
public:
    TutorialUseBooster(const Grid<Tile*>& tiles, std::string text, BoosterInGame& button);

    /// Where the arrow's tip is, on the stage.
    Point arrowTip() const { return arrowTip_; }

private:
    Point arrowTip_;
};

} // namespace harvelle
