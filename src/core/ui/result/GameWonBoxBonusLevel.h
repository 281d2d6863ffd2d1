#pragma once

#include "core/entities/Level.h"
#include "core/ui/RopeBox.h"

namespace harvelle {

/// The result of a bonus level. It grants the booster of the highest star score that the coins beat, drops
/// in, counts the coins up, and leads on to the level that follows on the map.
class GameWonBoxBonusLevel : public RopeBox {
public:
    GameWonBoxBonusLevel(int coins, std::shared_ptr<const Level> level);

private:
    /// 0 to 3. Coins equal to a star score do not beat it.
    int starsBeaten(int coins) const;
    BoosterType reward(int stars) const;
    void showCount(int coins);
    void showNextStar();
    void onOkay();

    std::shared_ptr<const Level> level_;
    std::array<Image*, Level::MAX_STARS> stars_{};
    int starsShown_ = 0;
    Image* shownBooster_ = nullptr;
    TextField* counter_ = nullptr;
};

} // namespace harvelle
