#pragma once

#include "display/Geometry.h"
#include "platform/Graphics.h"

#include <string>

namespace display {

/// A picture, as a rule a region of an atlas page. Cheap to copy; its page lives as long as any copy.
class Texture {
public:
    /// A picture made at run time, `scale` pixels a unit. It keeps its pixels so as to outlast a lost context.
    static Texture fromBitmap(platform::Bitmap bitmap, double scale = 1);

    const std::string& name() const;

    /// In stage units, with the empty margin that the atlas leaves out.
    Size size() const;
    double width() const;
    double height() const;

    /// A rectangle of this picture, in its own units.
    Texture region(Rect area) const;
};

} // namespace display
