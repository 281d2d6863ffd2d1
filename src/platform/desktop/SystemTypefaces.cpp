/*
 * Measures and draws characters with the installed fonts. Fontconfig ranks the fonts once for each
 * typeface, and faceFor() then walks that ranking for each character, opening a FreeType face only
 * when a font that covers the character is reached. Measures are fractions of the font size, so
 * callers multiply them by the size they draw at. Opened faces and measured advances are kept as
 * long as the typeface, and typefaces as long as the SystemTypefaces that made them.
 */
#include "platform/desktop/SystemTypefaces.h"

#include "platform/desktop/Owned.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform::desktop {
namespace {

using desktop::Owned;

/// FreeType counts in 64ths of a pixel.
constexpr double SUBPIXELS = 64;

/// The installed fonts, those most like the family first. It may be a list, divided by commas.
Owned<FcFontSet, FcFontSetDestroy> rankFonts(const std::string& family, bool bold) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    // "Arial" is asked for as "Arial" and then "sans-serif", so the ranking has a general family
    // to fall back on.
    std::istringstream names(family + ",sans-serif");
    for (std::string name; std::getline(names, name, ',');)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions, the configured rules first and then the defaults,
    // before a pattern is sorted against.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    // The first FcTrue trims the result: a font that adds no characters to those ranked before it
    // is left out.
    return Owned<FcFontSet, FcFontSetDestroy>(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
}

bool covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

// Adds the glyph's coverage to all four channels alike, which gives white in premultiplied
// colours. Sums stop at 255, so overlapping glyphs do not wrap around. Parts outside the target
// are cut off: with left at -2, drawing starts at x = 0 with the glyph's column 2.
void stamp(const FT_Bitmap& glyph, Bitmap& target, int left, int top) {
    const int right = std::min(left + static_cast<int>(glyph.width), target.width);
    const int bottom = std::min(top + static_cast<int>(glyph.rows), target.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t* pixel = target.at(x, y);
            const int coverage = glyph.buffer[(y - top) * glyph.pitch + x - left];
            std::fill_n(pixel, 4, std::min(*pixel + coverage, 0xFF));
        }
    }
}

/// On a system without any font it has plausible measures and draws nothing.
class FreeTypeface : public Typeface {
public:
    FreeTypeface(const std::string& family, bool bold) : fonts_(rankFonts(family, bold)) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
        // Must come after the library is set, as it opens a face. Here main_ is still null, so
        // faceFor() gives null if no font with an "a" can be opened.
        main_ = faceFor('a');
    }

    double lineHeight() const override { return main_ ? 1.0 * main_->height / main_->units_per_EM : 1.2; }
    double ascent() const override { return main_ ? 1.0 * main_->ascender / main_->units_per_EM : 0.9; }

    double advance(char32_t character) override {
        // The entry is made before the measuring, so each character is measured once, even when
        // loading it fails.
        const auto [known, isNew] = advances_.try_emplace(character, 0.0);
        if (isNew) {
            FT_Face face = faceFor(character);
            // Unscaled metrics are in font units: 1024 in a font of 2048 units per em gives 0.5.
            if (face && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0)
                known->second = static_cast<double>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        }
        return known->second;
    }

    void draw(char32_t character, double size, Bitmap& target, double x, double y) override {
        FT_Face face = faceFor(character);
        // Zero for the width means the same as the height, and zero for the resolutions means 72
        // dpi, where a point is a pixel; a size of 12.5 is passed as 800.
        if (!face || FT_Set_Char_Size(face, 0, std::lround(size * SUBPIXELS), 0, 0) != 0)
            return;
        const double left = std::floor(x);
        // Only the fraction of x goes into the outline: 10.25 gives a left of 10 and a shift of 16
        // subpixels. The face is shared between calls, so the shift is set anew for each
        // character.
        FT_Vector shift{std::lround((x - left) * SUBPIXELS), 0};
        FT_Set_Transform(face, nullptr, &shift);
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
            return;
        // y is the baseline, rounded to a whole pixel; bitmap_top counts upwards from it to the
        // glyph's top row.
        stamp(face->glyph->bitmap, target, static_cast<int>(left) + face->glyph->bitmap_left,
              static_cast<int>(std::lround(y)) - face->glyph->bitmap_top);
    }

private:
    FT_Face faceFor(char32_t character) {
        for (int rank = 0; fonts_ && rank < fonts_->nfont; ++rank) {
            if (FT_Face face = covers(fonts_->fonts[rank], character) ? open(rank) : nullptr)
                return face;
        }
        // No usable font has the character, so the main face shows its glyph for missing ones.
        return main_;
    }

    /// Null for a font that cannot be read or scaled.
    FT_Face open(int rank) {
        // A font that fails to open stays in the map as null, so it is not tried again for every
        // character.
        const auto [known, isNew] = faces_.try_emplace(rank);
        if (isNew) {
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetString(fonts_->fonts[rank], FC_FILE, 0, &file);
            FcPatternGetInteger(fonts_->fonts[rank], FC_INDEX, 0, &index);
            FT_Face face = nullptr;
            if (FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), index, &face) == 0)
                known->second.reset(face);
        }
        FT_Face face = known->second.get();
        return face && FT_IS_SCALABLE(face) ? face : nullptr;
    }

    Owned<FcFontSet, FcFontSetDestroy> fonts_;
    // Members end in reverse order, so the faces are released before the library they belong to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::map<int, Owned<FT_FaceRec, FT_Done_Face>> faces_;
    FT_Face main_ = nullptr;
    std::map<char32_t, double> advances_;
};

} // namespace

Typeface& SystemTypefaces::find(const std::string& family, bool bold) {
    // A new key starts as a null pointer, filled below. The typeface lives on the heap, so
    // references handed out earlier stay valid as the map grows.
    auto& typeface = typefaces_[{family, bold}];
    if (!typeface)
        typeface = std::make_unique<FreeTypeface>(family, bold);
    return *typeface;
}

} // namespace platform::desktop
