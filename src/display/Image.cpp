/*
 * Paints plain and textured rectangles, and keeps an image's size equal to its texture's.
 */
#include "display/Image.h"

#include "display/Painter.h"

namespace display {

void Quad::paintOn(Painter& painter, const Look& look) {
    painter.fill(look, {0, 0, size_.width, size_.height}, color_);
}

Image::Image(Texture texture) : Quad(texture.size()), texture_(std::move(texture)) {}

void Image::setTexture(Texture texture) {
    texture_ = std::move(texture);
    // Read from the member, because the parameter has been moved from.
    size_ = texture_.size();
}

void Image::paintOn(Painter& painter, const Look& look) {
    painter.draw(look, texture_, color());
}

} // namespace display
