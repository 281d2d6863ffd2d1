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

/// Decodes a picture from the web. Null for one that is broken, or larger than any screen.
Surface decodePicture(std::string_view bytes);

Bitmap toBitmap(cairo_surface_t* surface);

} // namespace platform::desktop
