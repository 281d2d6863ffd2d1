#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Pixels in memory: premultiplied RGBA, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Decodes the application's picture files.
class Images;

/// Draws glyphs of the system's typefaces.
class Typefaces;

/// Draws textured quads.
class Renderer;

} // namespace platform
