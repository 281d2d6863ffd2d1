#pragma once

#include "platform/Bitmap.h"
#include "platform/desktop/Owned.h"

#include <cairo.h>

#include <string_view>

namespace platform::desktop {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Decodes a PNG, JPEG or GIF from the web and takes its size off `pixelsLeft`. Null for anything else, and
/// for a picture that is broken, larger than any screen or larger than what is left.
Surface decodePicture(std::string_view bytes, int& pixelsLeft);

Bitmap toBitmap(cairo_surface_t* surface);

} // namespace platform::desktop
