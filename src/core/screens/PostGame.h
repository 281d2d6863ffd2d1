#pragma once

#include "core/screens/LevelScreen.h"

namespace harvelle {

/// The board after a level. A win shows its stars, score and apples and leads on; a loss offers another try.
class PostGame : public LevelScreen {
public:
    PostGame();

    /// Slides in with the result of a level just played. The stars that are new fly in.
    void initialize(std::shared_ptr<Level> level);

private:
    void showWon();
    void showLost();
    void addScoreAndReward(Rect box);
    void addMainButton(std::string_view textKey, Callback onPress);
    void retry();
    void continueOn();
    void openNextLevel();

    std::shared_ptr<Level> level_;
    BrisklaneSprite& result_;
};

} // namespace harvelle
