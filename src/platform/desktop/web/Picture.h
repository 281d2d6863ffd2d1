#pragma once

#include "platform/Graphics.h"

#include <cairo.h>

#include <memory>
#include <string_view>

namespace platform::desktop {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// Decodes a PNG, JPEG or GIF from the web and takes its size off `pixelsLeft`. Null for anything else, and
/// for a picture that is broken, larger than any screen or larger than what is left.
Surface decodePicture(std::string_view bytes, int& pixelsLeft);

Bitmap toBitmap(cairo_surface_t* surface);

} // namespace platform::desktop
