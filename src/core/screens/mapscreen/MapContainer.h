#pragma once

#include "Constants.h"
#include "core/Display.h"
#include "support/Singleton.h"

#include <array>

namespace harvelle {

/// The level map: the home screen, and the backdrop of every level.
class MapContainer : public Sprite, public support::Singleton<MapContainer> {
public:
    /// Shows the map at the last completed level.
    void initialize();

    /// Brings the map up to date when the player returns to it.
    void check();

    /// Turns the map into the backdrop of a level.
    void fadeOut();
    void scrollToLevel(int level);

    /// Taps a level's button, or its seal while it is sealed.
    void triggerLevel(int id);

    /// The boosters that a bonus level gives for one, two and three stars.
    static const std::array<BoosterType, 3>& getBonusLevelBooster(int bonusLevelId);

    /// The level after which a bonus level opens.
    static int getChainedLevel(int bonusLevelId);
};

} // namespace harvelle
