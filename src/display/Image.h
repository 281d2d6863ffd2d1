#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace display {

/// A rectangle of one colour.
class Quad : public Node {
public:
    explicit Quad(Size size, Color color = WHITE) : size_(size), color_(color) {}

    Color color() const { return color_; }

    /// On an image this is a tint.
    void setColor(Color color) { color_ = color; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    friend class Image;

    Size size_;
    Color color_;
};

/// A picture, its top left corner on its origin.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }

    /// The image takes the new picture's size; position, pivot and scale stay.
    void setTexture(Texture texture);

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    Texture texture_;
};

} // namespace display
