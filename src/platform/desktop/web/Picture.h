#pragma once

#include "platform/Bitmap.h"
#include "platform/desktop/Owned.h"

#include <cairo.h>

#include <string_view>

namespace platform::desktop {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// The pixels that one page may hold in pictures.
class PixelAllowance {
public:
    static constexpr long PER_PAGE = 4096 * 4096;

    bool take(long pixels);
    void giveBack() { taken_ = 0; }

private:
    long taken_ = 0;
};

/// Decodes a PNG, JPEG or GIF from the web and takes its size off `allowance`. Null for anything else, and
/// for a picture that is broken, larger than any screen or larger than what is left.
Surface decodePicture(std::string_view bytes, PixelAllowance& allowance);

Bitmap toBitmap(cairo_surface_t* surface);

} // namespace platform::desktop
