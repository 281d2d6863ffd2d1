#pragma once

#include "core/entities/Level.h"
#include "core/ui/SlidingBoard.h"

namespace harvelle {

/// The box of a lost level: the goal that was missed, and the offer to play on for apples. It takes one life
/// when it first shows, however often it comes back in the same attempt.
class GameOverBox : public SlidingBoard {
public:
    explicit GameOverBox(std::shared_ptr<Level> level);

    /// On a board that has no move left even after a shuffle, a plain way out stands in place of the offer.
    void setCanPlayOn(bool canPlayOn);

private:
    void onFirstStaged() override;
    void addGoal();
    void addOffer();
    void buyContinue();
    void giveUp();

    std::shared_ptr<Level> level_;
    TextField& headline_;
    BrisklaneSprite& choice_;
};

} // namespace harvelle
