#pragma once

#include "platform/Renderer.h"

/// Mesa's software renderer, which draws for computers without a GPU, has a path for upright rectangles that
/// is twice as fast as its usual one. It takes BGRA textures without mipmaps, read by a sampler of high
/// precision. One slanted quad sends a whole tile of the frame down the usual path, back to the last flush.
namespace platform::desktop::fastpath {

/// Gives the bound texture these RGBA pixels, or undefined ones for null.
void uploadAsBgra(int width, int height, const std::uint8_t* pixels);

/// Rows of RGBA pixels, from row `top` down, for a texture that `uploadAsBgra` made.
void uploadRowsAsBgra(int width, int top, int rows, const std::uint8_t* pixels);

struct Place {
    std::size_t batch;
    std::size_t vertex;
};

/// The first slanted quad, if such quads cover enough of the frame to be worth a flush before them.
std::optional<Place> bestFlush(std::span<const Batch> batches, double frameArea);

} // namespace platform::desktop::fastpath
