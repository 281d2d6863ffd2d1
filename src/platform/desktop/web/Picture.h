#pragma once

#include "platform/Bitmap.h"
#include "platform/desktop/Owned.h"

#include <cairo.h>

#include <atomic>
#include <string_view>

namespace platform::desktop {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// The pixels that one page may hold in pictures, out of what all pages together may hold. What it has taken
/// goes back when it ends.
class PixelAllowance {
public:
    static constexpr long PER_PAGE = 4096 * 4096;
    static constexpr long ALL_PAGES = 2 * PER_PAGE;

    /// With what all pages of the process hold, or what a test counts apart.
    explicit PixelAllowance(std::atomic<long>& allTaken = everyPage) : allTaken_(allTaken) {}
    PixelAllowance(const PixelAllowance&) = delete;
    PixelAllowance& operator=(const PixelAllowance&) = delete;
    ~PixelAllowance() { giveBack(); }

    bool take(long pixels);
    void giveBack();

private:
    static std::atomic<long> everyPage;

    std::atomic<long>& allTaken_;
    long taken_ = 0;
};

/// Decodes a PNG, JPEG or GIF from the web and takes its size off `allowance`. Null for anything else, and
/// for a picture that is broken, larger than any screen or larger than what is left.
Surface decodePicture(std::string_view bytes, PixelAllowance& allowance);

Bitmap toBitmap(cairo_surface_t* surface);

} // namespace platform::desktop
