#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

struct Level;

/// A level's goal: its picture and, beside it, what is to be done.
class GoalRow : public BrisklaneSprite {
public:
    GoalRow(const Level& level, double textHeight);

    /// Ends where the text does, so that the row can be centred.
    Rect localBounds() const override { return bounds_; }

private:
    Rect bounds_;
};

} // namespace harvelle
