#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

namespace display {

/// A picture that sends TRIGGERED when it is pressed and released. A finger that drags away cancels
/// the press, so scrolling across a button never triggers it. Children lie on its face.
class Button : public Sprite {
public:
    /// Without a pressed picture the button shrinks a little while it is held.
    explicit Button(Texture up, std::optional<Texture> down = {});

    void setTextures(Texture up, std::optional<Texture> down = {});
    const Texture& upTexture() const { return up_; }

    /// A disabled button looks the same and still stops touches, but does not react.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    /// The size of its picture.
    Rect localBounds() const override;
    Node* hitTest(Point point) override;

protected:
    void paintOn(Painter& painter, const Look& look) override;
    void onTouchDropped() override { pressedAt_.reset(); }

private:
    void follow(const Touch& touch);
    bool isWithinReach() const;

    Texture up_;
    std::optional<Texture> down_;
    bool enabled_ = true;
    std::optional<Point> pressedAt_;
    Owner input_; ///< so that `cancelAll` leaves the button working
};

} // namespace display
