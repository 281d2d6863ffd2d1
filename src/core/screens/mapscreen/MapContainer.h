#pragma once

#include "Constants.h"
#include "core/Display.h"
#include "core/screens/mapscreen/MapBanner.h"
#include "core/screens/mapscreen/MapScroller.h"
#include "support/Singleton.h"

#include <array>
#include <vector>

namespace harvelle {

class LevelButton;
class LevelButtonBonus;
class RopeBox;

/// The level map: the home screen, and the backdrop of every level.
class MapContainer : public Sprite, public support::Singleton<MapContainer> {
public:
    MapContainer();
    ~MapContainer() override;

    /// Shows the map at the last completed level.
    void initialize();
    /// Brings the map up to date when the player returns to it.
    void check();
    /// Turns the map into the backdrop of a level.
    void fadeOut();
    void scrollToLevel(int level);

    /// Taps a level's button, or its seal while it is sealed. A backdrop becomes the map again first.
    void triggerLevel(int id);
    /// Taps the button of the bonus level that is chained to this level.
    void triggerBonusLevel(int chainedLevelId);
    LevelButton& getLevel(int nr) const;

    static bool isBonusLevelChained(int levelId);
    /// The boosters that a bonus level gives for one, two and three stars.
    static const std::array<BoosterType, 3>& getBonusLevelBooster(int bonusLevelId);
    /// The level after which a bonus level opens.
    static int getChainedLevel(int bonusLevelId);

private:
    void onFirstStaged() override;
    void addLevelButtons();
    void addBonusButtons();
    void showStars();
    void showProgress(int levelsCompleted);
    void clipButtons();
    void onLevelChosen();
    void askToExit();

    MapScroller scroller_;
    MapBanner banner_;
    std::vector<LevelButton*> levels_; ///< from level 1
    std::vector<LevelButtonBonus*> bonusLevels_;
    Sprite* unlockPopUps_ = nullptr; ///< a layer of the root, directly above the map
    std::weak_ptr<RopeBox> exitDialog_;
    bool isBackdrop_ = false;
    bool firstDone_ = false; ///< a level has been chosen in this run
};

} // namespace harvelle
