#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// A board on ropes for a layer that dims the stage behind it. Unlike a pop-up over the map it is not counted
/// as open, and it can slide in again. It starts out centred, above the stage.
class SlidingBoard : public RopeBox {
public:
    static constexpr Seconds SLIDE_TIME = 1s;

    explicit SlidingBoard(std::string_view board, Seconds slideTime = SLIDE_TIME);

    /// Drops the board until its top is at `top`.
    void slideIn(double top);

    /// The board takes no touches from here on.
    Tween& slideOut();

private:
    double parkedY() const;

    Seconds slideTime_;
};

} // namespace harvelle
