#include "platform/desktop/SdlImages.h"

#include "platform/desktop/Sdl.h"

#include <SDL_image.h>

#include <span>

#include <malloc.h>

namespace platform::desktop {
namespace {

using Surface = desktop::Owned<SDL_Surface, SDL_FreeSurface>;

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        // Nearly all pixels are opaque or clear, and this loop is a good part of the loading time.
        const unsigned alpha = pixels[pixel + 3];
        if (alpha == 0xFF)
            continue;
        for (std::uint8_t& channel : pixels.subspan(pixel, 3))
            channel = alpha == 0 ? 0 : static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    }
}

} // namespace

SdlImages::SdlImages() {
    // Left to the first picture, this would happen on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Decoded pages then go back to the system when they are freed, and not to a worker's heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

std::optional<Bitmap> SdlImages::decode(std::string_view file) const {
    freeSdlsShareOfThisThreadAtItsEnd();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, {}};
    const std::size_t rowBytes = std::size_t{4} * bitmap.width;
    bitmap.pixels.reserve(rowBytes * bitmap.height);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowBytes);
        premultiply(std::span(bitmap.pixels).last(rowBytes));
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32,
                                                             4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw desktop::sdlError(path);
}

} // namespace platform::desktop
