#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class GameOverBox;

/// The layer that closes a level: a dimmed stage, a farm character, and the box with the result. One layer
/// serves one attempt with all its continues. It starts out hidden, and may be disposed of at any time: a
/// reward that it has promised is still paid.
class GameOverContainer : public BrisklaneSprite {
public:
    explicit GameOverContainer(std::shared_ptr<Level> level);

    /// Shows the result that stands in the level's record, and stores a win. If `canPlayOn`, the failed box
    /// offers that, and sends CONTINUE_PLAYING when the player pays; every other way out is a CHANGE_SCREEN.
    void initialize(bool canPlayOn);

private:
    void showWon();
    void showLost(bool canPlayOn);
    void onContinuePlaying();

    std::shared_ptr<Level> level_;
    GameOverBox* gameOverBox_ = nullptr;
    Image* pig_ = nullptr;
};

} // namespace harvelle
