/*
 * Makes a picture's chain of smaller copies by halving each level into the next until both sides
 * are one pixel. A picture of 5 by 3 gives levels of 2 by 1 and 1 by 1, and one that is already a
 * single pixel gives none.
 */
#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {
namespace {

/// The next smaller mipmap.
std::vector<std::uint8_t> halved(const std::uint8_t* pixels, int width, int height) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        // The clamps matter once a side is down to one pixel: the same row or column is then read
        // twice, not one past the end.
        const int top = std::min(2 * y, height - 1);
        const int bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1);
            const int right = std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int column, int row) {
                    return pixels[4 * (static_cast<std::size_t>(row) * width + column) + channel];
                };
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, and the largest, 1020, gives
                // 255, which still fits a byte.
                const int sum = at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom);
                half[4 * (static_cast<std::size_t>(y) * halfWidth + x) + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

std::vector<Bitmap> mipmapsOf(const Bitmap& bitmap) {
    std::vector<Bitmap> levels;
    if (bitmap.pixels.empty())
        return levels;
    for (const Bitmap* larger = &bitmap; larger->width > 1 || larger->height > 1; larger = &levels.back()) {
        // The next push moves the levels, so the larger one is read before it.
        Bitmap level{std::max(1, larger->width / 2), std::max(1, larger->height / 2),
                     halved(larger->pixels.data(), larger->width, larger->height)};
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace platform
