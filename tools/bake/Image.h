#pragma once

#include "Files.h"

#include <cairo.h>
#include <cstdint>
#include <memory>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Takes "#rrggbb" or "#rrggbbaa".
    static Colour parse(const std::string& text);
};

/// Pixels in Cairo's form: 0xAARRGGBB, premultiplied. A new image is transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Size size() const { return size_; }
    std::uint32_t& at(int x, int y) { return pixels_[y * width() + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[y * width() + x]; }
    bool operator==(const Image&) const = default;

    bool isOpaque() const;

    /// The smallest rectangle round all visible pixels; without size if there are none.
    Rect inkBounds() const;

    /// The ink and, where the image has room, one clear pixel round it, which keeps filtered edges soft.
    /// Never without size.
    Rect trimmedBounds() const;

    Image cropped(Rect area) const;

    /// Copies `image` to (x, y) and repeats its edge pixels `extrusion` times outwards.
    void paste(const Image& image, int x, int y, int extrusion = 0);

    /// Writes an ordinary PNG, with straight alpha.
    void save(const fs::path& file) const;

private:
    Size size_;
    std::vector<std::uint32_t> pixels_;
};

/// A Cairo context that draws into an image, which must outlive it.
class Canvas {
public:
    explicit Canvas(Image& image);

    operator cairo_t*() const { return context_.get(); }

    void setColour(const std::string& text) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace bake
