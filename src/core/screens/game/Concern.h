#pragma once

#include "core/objects/Board.h"

namespace harvelle {

class Attempt;

/// The base of the parts of an Attempt. Each looks after one side of the game and reaches the others through
/// the attempt, which also owns its tweens and timers.
class Concern {
public:
    explicit Concern(Attempt& attempt);
    Concern(const Concern&) = delete;
    Concern& operator=(const Concern&) = delete;

protected:
    ~Concern() = default;

    Attempt& attempt_;
    Board& board_;
};

} // namespace harvelle
