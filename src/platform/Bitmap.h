#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in memory: premultiplied RGBA, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap transparent(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    }

    std::uint8_t* at(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[4 * (static_cast<std::size_t>(y) * width + x)];
    }
};

/// The smaller mipmaps of a picture, from half its size down to a pixel: each pixel the mean of up to four,
/// as drivers make them. Made ahead, on a worker, they spare the frame that uploads the picture. None for a
/// bitmap that holds only its size.
std::vector<Bitmap> mipmapsOf(const Bitmap& bitmap);

} // namespace platform
