#pragma once

#include "platform/Time.h"

#include <optional>
#include <string>

namespace harvelle {
class Attempt;
}

namespace playtest {

/// What still moves, is pending or is out of place on the board, if anything.
std::optional<std::string> unrestOn(const harvelle::Attempt& attempt);

/// To be called after every step. It fails when a level keeps the player waiting for too long, when a
/// board that waits for the player does not come to rest, full and with a move to make, and when work that
/// held the board ended without having run.
class BoardChecks {
public:
    void operator()();

private:
    void checkWaitingBoard(const harvelle::Attempt& attempt);

    platform::Seconds busy_{};
    platform::Seconds restless_{};
    int stepsToNextLook_ = 0;
};

} // namespace playtest
