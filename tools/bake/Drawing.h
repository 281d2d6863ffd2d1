#pragma once

#include "Files.h"
#include "Image.h"

namespace bake {

/// One picture as plain SVG: includes resolved, a variant chosen, animations frozen.
struct Drawing {
    std::string name;
    fs::path source;
    std::string svg;
    double width = 0; ///< Of the whole SVG, in stage units.
    double height = 0;
    double scale = 2; ///< Pixels a stage unit.
    int frame = 0;
    int slice = 0; ///< Which band of the SVG this picture is, from the top.
    int slices = 1;
    bool mayBeEmpty = false;

    /// Throws a SourceError if the SVG is broken or nothing is drawn.
    Image render() const;
};

/// All pictures that an SVG source gives: one for each variant, frame and slice.
std::vector<Drawing> loadDrawings(const fs::path& source);

/// The pictures of several sources, in their order.
std::vector<Drawing> loadDrawings(const Paths& sources);

/// Renders the drawings in parallel.
std::vector<Image> renderAll(const std::vector<Drawing>& drawings);

} // namespace bake
