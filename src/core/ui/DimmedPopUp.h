#pragma once

#include "core/ui/SlidingBoard.h"

namespace harvelle {

/// A board that drops in by itself while the stage darkens behind it. It covers the stage from its own origin
/// and stops every touch that misses the board.
class DimmedPopUp : public BrisklaneSprite {
protected:
    struct Look {
        std::string_view board;
        double dimAlpha;
        Seconds dimTime;
        Seconds slideTime = SlidingBoard::SLIDE_TIME;
        double spaceAbove = 0.5; ///< as for RopeBox::topAt
    };

    explicit DimmedPopUp(const Look& look);

    /// What the content goes on; its origin is the board's top left corner.
    BrisklaneSprite& board() const { return board_; }
    Rect boardArea() const { return board_.board(); }
    Quad& dimmer() const { return dimmer_; }

    /// A box of that size, centred across the board.
    Rect across(double top, Size size) const;

    /// Adds a button in the board's top right corner.
    Node& addCloseButton(Callback onPress);

    /// Adds a green button, centred, that far above the board's lower edge.
    Node& addOkButton(std::string text, double aboveEdge, Callback onPress);

    /// The board takes no more touches, and the pop-up is disposed of once it is out.
    void slideOut();

private:
    Seconds dimTime_;
    Quad& dimmer_;
    SlidingBoard& board_;
};

} // namespace harvelle
