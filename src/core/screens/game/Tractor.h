#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

/// The tractor booster's two halves: the choice of a row, and the drive over it.
class Tractor : public Concern {
public:
    explicit Tractor(Attempt& attempt);

    /// Puts a TractorTrigger beside every visible row that has a cell.
    void showTriggers();
    void hideTriggers();

    /// Hits the row's pieces from left to right, scores them as one sum, and calls `done`.
    void drive(int row, Callback done);

private:
    Point triggerPosition(int row) const;
    void mow(int row, double rear);

    Sprite& triggers_;
    int hits_ = 0;
};

} // namespace harvelle
