#pragma once

#include "core/screens/mapscreen/LevelButton.h"

namespace harvelle {

/// A bonus level beside the map's path. It opens a start box of its own in place of the pre-game screen.
class LevelButtonBonus : public LevelButton {
public:
    explicit LevelButtonBonus(int nr);

    int getChainedLevel() const;

private:
    void openPreLevelBoard() override;
};

} // namespace harvelle
