/*
 * Looks up a typeface with fontconfig, then reads its spacing with HarfBuzz and draws its outlines
 * with cairo. Both are set up from the same match, because glyphOf takes glyph numbers from
 * HarfBuzz and trace hands them to cairo. Spacing comes in font units and is divided by
 * unitsPerEm_, so callers can scale it to any size.
 */
#include "Typeface.h"

#include <array>
#include <cairo-ft.h>
#include <fmt/format.h>
#include <stdexcept>

namespace bake {
namespace {

// Ties a C object to its release function, so that it is also freed when an exception is thrown;
// null is left alone.
template <class T>
auto own(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

std::string property(const FcPattern* pattern, const char* name) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value)
                                                                         : "";
}

} // namespace

Typeface::Typeface(const std::string& pattern) {
    const auto wanted = own(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!wanted)
        throw std::runtime_error("'" + pattern + "' does not describe a typeface");
    // Read before the defaults are filled in, so that it is the family as the caller gave it.
    const std::string family = property(wanted.get(), FC_FAMILY);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const auto found = own(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    // Fontconfig answers with the nearest font it has, even of another family, so a match alone
    // does not prove that the typeface is there.
    if (!found || property(found.get(), FC_FAMILY) != family)
        throw std::runtime_error("the typeface " + family + " is not installed");

    // HarfBuzz counts references: the font holds its face and the face its blob, so these local
    // owners may let go at the end.
    const auto file = own(hb_blob_create_from_file(property(found.get(), FC_FILE).c_str()), hb_blob_destroy);
    const auto face = own(hb_face_create(file.get(), 0), hb_face_destroy);
    unitsPerEm_ = hb_face_get_upem(face.get());
    spacing_.reset(hb_font_create(face.get()));
    outlines_.reset(cairo_ft_font_face_create_for_pattern(found.get()));
}

void Typeface::trace(cairo_t* cairo, char32_t character, double pixelsPerEm) const {
    const auto unhinted = own(cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting would shift the outline towards the pixel grid, and the shape would no longer scale
    // evenly.
    cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo, unhinted.get());
    cairo_set_font_face(cairo, outlines_.get());
    cairo_set_font_size(cairo, pixelsPerEm);
    const cairo_glyph_t glyph{glyphOf(character), 0, 0};
    cairo_glyph_path(cairo, &glyph, 1);
}

double Typeface::advance(char32_t character) const {
    // The font keeps HarfBuzz's default scale of one unit per font unit: 600 at 1000 units per em
    // is 0.6.
    return hb_font_get_glyph_h_advance(spacing_.get(), glyphOf(character)) / unitsPerEm_;
}

// Shapes the two characters together and compares the first one's advance with its plain one. If
// 0.6 shrinks to 0.56 before the second character, the result is -0.04.
double Typeface::kerning(char32_t first, char32_t second) const {
    const std::array<hb_codepoint_t, 2> pair{first, second};
    const auto buffer = own(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(spacing_.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const auto* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // A ligature merges the pair into one glyph, which leaves no advance of the first character to
    // compare.
    const bool isLigature = count != pair.size();
    return isLigature ? 0 : positions[0].x_advance / unitsPerEm_ - advance(first);
}

hb_codepoint_t Typeface::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(spacing_.get(), character, &glyph))
        throw std::runtime_error(
            fmt::format("the typeface lacks U+{:04X}", static_cast<unsigned>(character)));
    return glyph;
}

} // namespace bake
