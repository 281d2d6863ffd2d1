#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// A board on ropes that brings its own dimmed stage with it, and so is not counted among the open pop-ups.
/// It starts out centred, above the stage.
class SlidingBoard : public RopeBox {
public:
    static constexpr Seconds SLIDE_TIME = 1s;

    explicit SlidingBoard(std::string_view board);

    /// Drops the board until its top is at `top`.
    void slideIn(double top);

    /// The board takes no touches from here on.
    Tween& slideOut();

private:
    double parkedY() const;
};

} // namespace harvelle
