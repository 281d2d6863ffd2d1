#pragma once

#include "core/screens/LevelScreen.h"
#include "support/Singleton.h"

#include <vector>

namespace harvelle {

class BoosterPreGame;

/// The board before a level: its best stars, its goal, the boosters to start it with, and PLAY.
class PreGame : public LevelScreen, public support::Singleton<PreGame> {
public:
    PreGame();

    /// Slides in for a level, with no booster chosen. Stays hidden when the level cannot be read.
    void initialize(int levelId);

protected:
    void onFirstStaged() override;

private:
    void addBoosters();
    void addButtons();
    void showLevel();
    void announceShop();
    void play();
    void showHelp();

    std::shared_ptr<Level> level_; ///< good for one play; null once it has been handed over
    BrisklaneSprite* levelFacts_ = nullptr;
    std::vector<BoosterPreGame*> boosters_;
    std::weak_ptr<Node> help_;
    bool awaitsFarmer_ = false;
};

} // namespace harvelle
