/*
 * Holds pixels in memory, measures and copies them, and passes them to Cairo for drawing and to
 * libpng for saving. Canvas draws straight into an Image's own pixels, so results are there
 * without copying back. Pixels stay premultiplied throughout, and only save() converts them.
 */
#include "Image.h"

#include <algorithm>
#include <png.h>
#include <regex>

namespace bake {
namespace {

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

} // namespace

// The appended "ff" serves as alpha when the text has none: "#ffffff" reads its fourth pair from
// it and gets 1. With eight digits it is never reached: "#00000014" gives 20 / 255, about 0.08.
Colour Colour::parse(const std::string& text) {
    static const std::regex FORM("#([0-9a-fA-F]{2}){3,4}");
    if (!std::regex_match(text, FORM))
        throw std::runtime_error("'" + text + "' is not a colour of the form #rrggbb");
    const auto channel = [&](std::size_t i) {
        return std::stoi((text + "ff").substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Image::Image(int width, int height)
    : size_{width, height}, pixels_(static_cast<std::size_t>(width) * height) {
    // Only a default-constructed Image has no pixels. Canvas relies on there being a first one.
    if (pixels_.empty())
        throw std::runtime_error("a picture needs at least one pixel");
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
}

// `right` and `bottom` lie one past the last visible pixel, so `right` stays 0 only if nothing is
// visible. Even the faintest alpha counts as ink.
Rect Image::inkBounds() const {
    int left = width();
    int top = height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (alphaOf(at(x, y)) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

// Ink from x = 5 to 10 gives x = 4 and a width of 11 - 4 = 7. An image without ink gives the
// single pixel at (0, 0), which can still be cropped.
Rect Image::trimmedBounds() const {
    const Rect ink = inkBounds();
    const int x = std::max(0, ink.x - 1);
    const int y = std::max(0, ink.y - 1);
    return {x, y, std::min(width(), ink.right() + 1) - x, std::min(height(), ink.bottom() + 1) - y};
}

// `area` must lie inside the image, as at() checks no bounds, and must not be empty.
Image Image::cropped(Rect area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            part.at(x, y) = at(area.x + x, area.y + y);
    return part;
}

// Overwrites without blending. The target needs room for `extrusion` more pixels on every side;
// clamping makes column -2 read column 0.
void Image::paste(const Image& image, int x, int y, int extrusion) {
    for (int row = -extrusion; row < image.height() + extrusion; ++row)
        for (int column = -extrusion; column < image.width() + extrusion; ++column)
            at(x + column, y + row) =
                image.at(std::clamp(column, 0, image.width() - 1), std::clamp(row, 0, image.height() - 1));
}

void Image::save(const fs::path& file) const {
    std::vector<png_byte> rgba;
    rgba.reserve(pixels_.size() * 4);
    for (const std::uint32_t pixel : pixels_) {
        const std::uint32_t alpha = alphaOf(pixel);
        // Divides by alpha with rounding: channel 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
        // 128. Clear pixels are written as 0 to avoid dividing by zero.
        for (const int shift : {16, 8, 0})
            rgba.push_back(alpha == 0 ? 0
                                      : std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        rgba.push_back(alpha);
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width();
    png.height = height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    fs::create_directories(fs::absolute(file).parent_path());
    if (!png_image_write_to_file(&png, file.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
}

Canvas::Canvas(Image& image) : context_(nullptr, cairo_destroy) {
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&image.at(0, 0)),
                                                        CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                        image.width() * 4);
    context_.reset(cairo_create(surface));
    // The context holds its own reference, so the surface now lives exactly as long as something
    // uses it.
    cairo_surface_destroy(surface);
}

void Canvas::setColour(const std::string& text) const {
    const Colour colour = Colour::parse(text);
    cairo_set_source_rgba(*this, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace bake
