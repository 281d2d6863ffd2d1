/*
 * Makes textures from whole pages, from new bitmaps and from parts of other textures. Copies share
 * one constant Source, and region only works out new rectangles on the same page, without touching
 * pixels.
 */
#include "display/Texture.h"

#include "display/Pages.h"
#include "display/Runtime.h"

namespace display {

// Even an empty texture has a Source, so the accessors need no null check; its page is null.
Texture::Texture() : Texture(Source{}) {}

Texture::Texture(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}

Texture Texture::fromPage(std::shared_ptr<Page> page, Size size, std::string name) {
    const Rect pixels{0, 0, page->size().width, page->size().height};
    return Texture({std::move(name), std::move(page), size, {0, 0, size.width, size.height}, pixels});
}

Texture Texture::fromBitmap(platform::Bitmap bitmap, double scale) {
    const Size size{bitmap.width / scale, bitmap.height / scale};
    return fromPage(Runtime::getInstance().pages().fromBitmap(std::move(bitmap)), size);
}

Texture Texture::region(Rect area) const {
    const Source& whole = *source_;
    const Rect kept = whole.drawn.intersected(area);
    // Nothing drawn lies in the area, so the result keeps its size but has no page.
    if (kept.empty())
        return Texture({whole.name, nullptr, area.size()});

    // Pixels a unit. If 50 units drawn from x 20 cover 100 pixels, an area from 10 to 40 keeps 20
    // units, drawn at 10 and 40 pixels wide.
    const double scaleX = whole.pixels.width / whole.drawn.width;
    const double scaleY = whole.pixels.height / whole.drawn.height;
    const Rect drawn{kept.x - area.x, kept.y - area.y, kept.width, kept.height};
    const Rect pixels{whole.pixels.x + (kept.x - whole.drawn.x) * scaleX,
                      whole.pixels.y + (kept.y - whole.drawn.y) * scaleY, kept.width * scaleX,
                      kept.height * scaleY};
    return Texture({whole.name, whole.page, area.size(), drawn, pixels});
}

} // namespace display
