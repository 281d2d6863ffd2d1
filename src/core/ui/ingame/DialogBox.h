#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A board that drops in over a dimmed stage while the level runs on behind it.
class DialogBox : public BrisklaneSprite {
protected:
    /// `closeSound` goes with `close`, which the button at the board's corner calls too.
    explicit DialogBox(std::string closeSound);

    /// What the content goes on; its origin is the board's top left corner.
    BrisklaneSprite& board() const { return board_; }

    /// Sends RESUME_GAME at once, and disposes of the box when it is out.
    void close();

private:
    std::string closeSound_;
    Quad& dimmer_;
    BrisklaneSprite& board_;
};

} // namespace harvelle
