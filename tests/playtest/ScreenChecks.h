#pragma once

namespace playtest {

/// Called after every step of a game that is played by touches alone, it throws Failure at what is no crash
/// but plainly wrong to a player: the map's things over a level or the reverse, two screens at once, the same
/// pop-up twice, a counter that differs from the store, or two lives taken for one attempt.
class ScreenChecks {
public:
    void operator()();

private:
    void countLives();

    int stepsToNextLook_ = 0;
    int wrongLooks_ = 0;
    int lives_ = 0;
    bool lifeTaken_ = false;
};

} // namespace playtest
