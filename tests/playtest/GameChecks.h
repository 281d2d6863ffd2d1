#pragma once

#include "platform/Time.h"

#include <vector>

namespace playtest {

class Driver;

/// Called after every step, it throws Failure when apples, lives or a stock have become negative, or when
/// completed levels or stars have fallen. What the store held at the first look is taken as it is.
class StoreChecks {
public:
    void operator()();

private:
    struct Holdings {
        std::vector<int> amounts;
        std::vector<int> achievements;
    };

    Holdings before_;
    int stepsToNextLook_ = 0;
};

/// Called after every step, it throws Failure when for a long time no touch could have led anywhere: neither
/// the map nor any control can be reached, those of the HUD's bar aside. Time spent waiting for a server does
/// not count: a screen that waits for its page is no dead end until the page has come or failed.
class DeadEndCheck {
public:
    explicit DeadEndCheck(const Driver& game) : game_(&game) {}
    void operator()();

private:
    const Driver* game_;
    platform::Seconds stuck_{};
    int stepsToNextLook_ = 0;
};

} // namespace playtest
