#pragma once

#include "display/Geometry.h"
#include "platform/Bitmap.h"

#include <memory>
#include <string>

namespace display {

class Page;

/// A picture, as a rule a region of an atlas page. Cheap to copy; its page lives as long as any copy.
class Texture {
public:
    /// Where a picture's pixels are.
    struct Source {
        std::string name;
        std::shared_ptr<Page> page;
        Size size;
        Rect drawn;  ///< the part that is not empty, in the picture's units
        Rect pixels; ///< that part on the page
    };

    /// A picture without size.
    Texture();
    explicit Texture(Source source);

    /// All of a page, shown at that size.
    static Texture fromPage(std::shared_ptr<Page> page, Size size, std::string name = {});

    /// A picture made at run time, `scale` pixels a unit. It keeps its pixels so as to outlast a lost
    /// context.
    static Texture fromBitmap(platform::Bitmap bitmap, double scale = 1);

    const std::string& name() const { return source_->name; }

    /// In stage units, with the empty margin that the atlas leaves out.
    Size size() const { return source_->size; }
    double width() const { return size().width; }
    double height() const { return size().height; }

    /// A rectangle of this picture, in its own units.
    Texture region(Rect area) const;

    const Source& source() const { return *source_; }

private:
    std::shared_ptr<const Source> source_;
};

} // namespace display
