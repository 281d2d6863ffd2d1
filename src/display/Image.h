#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace display {

/// A rectangle of one colour.
class Quad : public Node {
public:
    explicit Quad(Size size, Color color = WHITE);

    Color color() const;

    /// On an image this is a tint.
    void setColor(Color color);

    Rect localBounds() const override;
};

/// A picture, its top left corner on its origin.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const;

    /// The image takes the new picture's size; position, pivot and scale stay.
    void setTexture(Texture texture);
};

} // namespace display
