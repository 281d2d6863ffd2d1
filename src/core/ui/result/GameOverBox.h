#pragma once

#include "core/entities/Level.h"
#include "core/ui/SlidingBoard.h"

namespace harvelle {

/// The box of a lost level: the goal that was missed, and the offer to play on for apples. It takes one life
/// when it first shows, however often it comes back in the same attempt.
class GameOverBox : public SlidingBoard {
public:
    explicit GameOverBox(std::shared_ptr<Level> level);

private:
    void onFirstStaged() override;
    void addGoal();
    void addOffer();
    void buyContinue();

    std::shared_ptr<Level> level_;
};

} // namespace harvelle
