#pragma once

#include "core/objects/BrisklaneSprite.h"
#include "core/ui/BLButton.h"

namespace harvelle {

/// A pop-up board that hangs on two ropes, drops in from above the stage and is lifted out again.
/// Its origin is the board's top left corner. A board too wide for the stage is scaled down with all on it.
class RopeBox : public BrisklaneSprite {
public:
    /// With `okFunction` there is an OK button, which calls it and then lifts the box out.
    explicit RopeBox(std::string_view board, bool closeButton = false, Callback okFunction = {},
                     std::string okButtonText = "--");
    ~RopeBox() override;

    /// With `center` the box goes to the middle of the stage below the HUD, whatever `yDest` says.
    virtual void animateIn(double yDest = 0, bool center = false);

    /// With `remove` the box sends ROPE_BOX_REMOVED once it is out, and is disposed of.
    void animateOut(bool remove);

    void closeButtonDisabled();
    void closeButtonEnabled();

    /// The board in the box's own space, to lay things out on.
    Rect board() const { return board_; }

    /// The part of the board between the ropes, in the box's space.
    Rect betweenRopes() const;

    /// The board's height on the stage; the ropes do not count.
    int getHeight() const;

    /// The y that leaves this share of the stage's spare height above the board: 0.5 centres it.
    double topAt(double share) const;

    void centerHorizontally();

    /// From the start of a drop until the start of a lift.
    bool isOpen() const { return open_; }

protected:
    /// Adds a button at the board's top right corner that plays the closing sound and calls `onClose`.
    void addCloseButton(Callback onClose);

    /// Null without an OK function.
    BLButton* okBtn() const { return okBtn_; }

    /// Null without a close button.
    Button* closeBtn() const { return closeBtn_; }

private:
    static void addRope(BrisklaneSprite& ropes, double edgeX, double inward);
    void setOpen(bool open);

    Rect board_;
    BLButton* okBtn_ = nullptr;
    Button* closeBtn_ = nullptr;
    Task slide_;
    bool open_ = false;
};

} // namespace harvelle
