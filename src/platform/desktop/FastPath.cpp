/*
 * Holds two helpers for faster drawing on OpenGL ES: uploading RGBA pixels as BGRA textures, and
 * choosing where in a frame's batches an early flush pays. The uploads act on whichever texture is
 * bound. The flush itself is left to the caller, who gets only its place.
 */
#include "platform/desktop/FastPath.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform::desktop::fastpath {
namespace {

/// Converting a few rows at a time spares a second copy of the whole picture.
constexpr int STRIP_ROWS = 16;

/// Of the frame. With less, the flush costs the driver's threads more in waiting than it saves.
constexpr double SLANTED_SHARE = 0.1;

// Turning the word by 16 bits swaps bytes 0 and 2 in either byte order: 11 22 33 44 becomes 33 22
// 11 44.
std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    constexpr auto RED_AND_BLUE = std::bit_cast<std::uint32_t>(Rgba{0xFF, 0, 0xFF, 0});
    return std::rotl(pixel & RED_AND_BLUE, 16) | (pixel & ~RED_AND_BLUE);
}

bool isUpright(const Vertex* quad) {
    return quad[0].y == quad[1].y || quad[0].x == quad[1].x;
}

// The cross product of two sides from corner 0. In a parallelogram it comes out the same whether
// corner 2 is the neighbour or the opposite corner.
double areaOf(const Vertex* quad) {
    return std::abs((quad[1].x - quad[0].x) * (quad[2].y - quad[0].y) -
                    (quad[1].y - quad[0].y) * (quad[2].x - quad[0].x));
}

} // namespace

void uploadAsBgra(int width, int height, const std::uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    if (pixels)
        uploadRowsAsBgra(width, 0, height, pixels);
}

// `pixels` starts at row `top`, not at the picture's first row, and its rows have no gaps. For 40
// rows the strips hold 16, 16 and 8.
void uploadRowsAsBgra(int width, int top, int rows, const std::uint8_t* pixels) {
    std::vector<std::uint32_t> strip;
    for (int done = 0; done < rows; done += STRIP_ROWS) {
        const int count = std::min(STRIP_ROWS, rows - done);
        strip.resize(static_cast<std::size_t>(width) * count);
        std::memcpy(strip.data(), pixels + std::size_t{4} * width * done, 4 * strip.size());
        for (std::uint32_t& pixel : strip)
            pixel = swapRedAndBlue(pixel);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top + done, width, count, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

// Sums all slanted quads, unclipped and overlaps included, but returns the place of the first. In
// a frame of 1280 by 800 the sum must exceed 102,400: one quad of 400 by 300 is enough, one of 300
// by 300 is not.
std::optional<Place> bestFlush(std::span<const Batch> batches, double frameArea) {
    std::optional<Place> first;
    double slantedArea = 0;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const std::vector<Vertex>& vertices = batches[batch].vertices;
        for (std::size_t vertex = 0; vertex < vertices.size(); vertex += 4) {
            if (isUpright(&vertices[vertex]))
                continue;
            slantedArea += areaOf(&vertices[vertex]);
            if (!first)
                first = {batch, vertex};
        }
    }
    return slantedArea > SLANTED_SHARE * frameArea ? first : std::nullopt;
}

} // namespace platform::desktop::fastpath
