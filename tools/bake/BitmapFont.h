#pragma once

#include "Image.h"
#include "InkRows.h"
#include "Job.h"

#include <map>

namespace bake {

/// A font style painted in memory, as it is baked. Measures are pixels at the style's size.
struct PaintedFont {
    struct Glyph {
        Image image;
        int xOffset = 0; ///< From the pen, which moves along the top of the line.
        int yOffset = 0;
        int advance = 0;
        InkRows face; ///< the top coat alone: the letter that is read
        InkRows ink;  ///< all coats
    };

    const Glyph& glyph(char32_t character) const;
    int kerning(char32_t first, char32_t second) const;

    /// From one letter's pen to the next one's, as the game sets text.
    int step(char32_t first, char32_t second) const { return glyph(first).advance + kerning(first, second); }

    int size = 0;
    int lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

/// The characters of UTF-8 text.
std::u32string decoded(const std::string& text);

/// Paints a style (NAME.xml) with the characters of its folder, as it is baked.
PaintedFont paintFont(const fs::path& style);

/// One job for each font style (NAME.xml) in `fonts`. All have the characters of characters.txt, and set the
/// pairs of look-alikes.txt apart.
Jobs fontJobs(const fs::path& fonts);

} // namespace bake
