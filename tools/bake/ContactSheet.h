#pragma once

#include "Image.h"

namespace bake {

struct SheetStyle {
    std::string background = "#8fb565";
    bool grey = false;
    bool firstFrames = false; ///< Shows each animation by its first frame only.
    double zoom = 1;          ///< Pixels a stage unit.
    int width = 1600;
};

/// The pictures of the given SVG files and folders, in rows, each with its name below it.
Image contactSheet(const Paths& sources, const SheetStyle& style);

} // namespace bake
