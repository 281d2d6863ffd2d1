#pragma once

#include <cairo.h>
#include <hb.h>
#include <memory>
#include <string>

namespace bake {

/// An installed typeface: its outlines and its spacing. Lengths are in ems.
class Typeface {
public:
    /// Takes a fontconfig pattern such as "Comfortaa:bold". Throws rather than take another family.
    explicit Typeface(const std::string& pattern);

    /// Adds the character's outline to the path, with the start of its baseline at (0, 0).
    void trace(cairo_t* cairo, char32_t character, double pixelsPerEm) const;

    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    /// Throws if the typeface lacks the character.
    hb_codepoint_t glyphOf(char32_t character) const;

    std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> outlines_{nullptr,
                                                                                     cairo_font_face_destroy};
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> spacing_{nullptr, hb_font_destroy};
    double unitsPerEm_ = 0;
};

} // namespace bake
