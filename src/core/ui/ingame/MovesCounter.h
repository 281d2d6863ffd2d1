#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The moves left, at the foot of the goal panel.
class MovesCounter : public BrisklaneSprite {
public:
    explicit MovesCounter(int moves);

    int counter() const { return counter_; }

    /// Never below 0.
    void setCounter(int moves);

private:
    TextField& number_;
    int counter_ = 0;
};

} // namespace harvelle
