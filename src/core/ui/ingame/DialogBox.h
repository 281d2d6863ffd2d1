#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class SlidingBoard;

/// A board that drops in over a dimmed stage while the level runs on behind it.
class DialogBox : public BrisklaneSprite {
protected:
    /// `closeSound` goes with `close`, which the button at the board's corner calls too.
    explicit DialogBox(std::string closeSound);

    /// What the content goes on; its origin is the board's top left corner.
    BrisklaneSprite& board() const;

    /// A box of that size, centred across the board.
    Rect across(double top, Size size) const;

    /// Adds a green button, centred, that far above the board's lower edge.
    Node& addOkButton(std::string text, double aboveEdge, Callback onPress);

    /// Sends RESUME_GAME at once, and disposes of the box when it is out.
    void close();

private:
    std::string closeSound_;
    Quad& dimmer_;
    SlidingBoard& board_;
};

} // namespace harvelle
