#pragma once

#include "core/ui/DimmedPopUp.h"

namespace harvelle {

/// A box of the in-game menu. The level runs on behind it.
class DialogBox : public DimmedPopUp {
protected:
    /// `closeSound` goes with `close`, which the button at the board's corner calls too.
    explicit DialogBox(std::string closeSound);

    /// Sends RESUME_GAME at once, and disposes of the box when it is out.
    void close();

private:
    std::string closeSound_;
};

} // namespace harvelle
