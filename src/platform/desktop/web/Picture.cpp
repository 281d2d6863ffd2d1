/*
 * Turns picture bytes into cairo surfaces under a limit on pixels, and cairo surfaces into plain
 * bitmaps. `decodePicture` picks a loader by the leading bytes and feeds it in chunks; the loader
 * calls `refuseHuge` once it knows the size, and that charges the page's `PixelAllowance` or stops
 * the work through the shared `Sizing`. An accepted picture is copied by `toSurface`, which
 * changes both the channel order and the way alpha is stored.
 */
#include "platform/desktop/web/Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <utility>

namespace platform::desktop {
namespace {

// A picture of this size on both sides takes up a page's whole allowance.
constexpr int MAX_SIDE = 4096;

/// The loader is given this much at a time, so that it can be stopped as soon as it knows the size.
constexpr std::size_t CHUNK_BYTES = 16 << 10;

// Links `decodePicture` to the signal handler: the handler sets `refused`, and the feeding loop
// looks at it before each chunk.
struct Sizing {
    PixelAllowance* allowance;
    bool refused = false;
};

/// Only formats in which a small picture is also a cheap one, which is not true of SVG. Null for the others.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

/// Called before any pixel is decoded. The size zero makes some loaders give up; the others are given nothing
/// more.
void refuseHuge(GdkPixbufLoader* loader, int width, int height, Sizing* sizing) {
    // The sides are tested first, so a picture with an overlong side charges nothing and the
    // product stays small. Pixels taken here stay taken even if decoding fails later.
    if (width > MAX_SIDE || height > MAX_SIDE || !sizing->allowance->take(long{width} * height)) {
        sizing->refused = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

Surface toSurface(const GdkPixbuf* picture) {
    const int width = gdk_pixbuf_get_width(picture);
    const int height = gdk_pixbuf_get_height(picture);
    const int channels = gdk_pixbuf_get_n_channels(picture);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::uint8_t* out = cairo_image_surface_get_data(surface.get());
    // Cairo gives no data for a surface that it could not create.
    if (!out)
        return nullptr;
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        // Rows of the pixbuf may be padded, so each one starts from the row stride. A cairo ARGB32
        // row is exactly four bytes per pixel, so `out` simply runs on.
        const std::uint8_t* in = gdk_pixbuf_read_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture);
        for (int x = 0; x < width; ++x, in += channels, out += 4) {
            const std::uint32_t alpha = channels == 4 ? in[3] : 255;
            // Cairo wants colours already multiplied by alpha, in one native-endian 32-bit value,
            // while the pixbuf holds them plain. A red of 200 at alpha 128 becomes 200 * 128 / 255
            // = 100.
            const std::uint32_t pixel =
                alpha << 24 | (in[0] * alpha / 255) << 16 | (in[1] * alpha / 255) << 8 | in[2] * alpha / 255;
            std::memcpy(out, &pixel, 4);
        }
    }
    // Cairo has to be told that its pixels were changed directly.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace

bool PixelAllowance::take(long pixels) {
    // A refused request charges nothing, so a smaller picture may still fit afterwards. Two
    // pictures of 4096 by 2048 use up the allowance exactly, and then even one pixel is refused.
    if (taken_ + pixels > PER_PAGE)
        return false;
    taken_ += pixels;
    return true;
}

Surface decodePicture(std::string_view bytes, PixelAllowance& allowance) {
    const char* format = formatOf(bytes);
    const Owned<GdkPixbufLoader, g_object_unref> loader(
        format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr);
    if (!loader)
        return nullptr;
    Sizing sizing{&allowance};
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseHuge), &sizing);
    bool written = true;
    for (std::size_t at = 0; written && !sizing.refused && at < bytes.size(); at += CHUNK_BYTES) {
        // The last chunk is cut to what is left: 40000 bytes go in as 16384, 16384 and 7232.
        const std::string_view chunk = bytes.substr(at, CHUNK_BYTES);
        written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(chunk.data()),
                                          chunk.size(), nullptr);
    }
    // A loader must be closed before its last reference goes, so this runs after a refusal or a
    // failed write too. Closing also reports data that ended too early.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    // The pixbuf belongs to the loader, so it is copied into a surface before the loader is
    // released.
    const GdkPixbuf* picture =
        written && closed && !sizing.refused ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return picture ? toSurface(picture) : nullptr;
}

Bitmap toBitmap(cairo_surface_t* surface) {
    // Drawing that cairo still has pending must reach the memory before it is read.
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    const std::uint8_t* in = cairo_image_surface_get_data(surface);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, in + i, 4);
        // Storing into a byte keeps the low eight bits: 0x80640000 gives red 0x64 and alpha 0x80.
        // The colours stay multiplied by alpha.
        bitmap.pixels[i] = pixel >> 16;
        bitmap.pixels[i + 1] = pixel >> 8;
        bitmap.pixels[i + 2] = pixel;
        bitmap.pixels[i + 3] = pixel >> 24;
    }
    return bitmap;
}

} // namespace platform::desktop
