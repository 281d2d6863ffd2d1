#pragma once

#include "core/screens/mapscreen/LevelButton.h"

namespace harvelle {

class BossSeal;

/// A boss level on the map. It lies under a seal until the player has opened that.
class LevelButtonBoss : public LevelButton {
public:
    explicit LevelButtonBoss(int nr);

    bool hasBossSeal() const override;
    /// Goes to the seal for as long as that shows.
    void onClick() override;

private:
    BossSeal* seal_ = nullptr;
};

} // namespace harvelle
