#pragma once

#include "display/TextField.h"

namespace display {

/// What laying out needs to know of a font, in shares of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual double lineHeight() const = 0;
    virtual double advance(char32_t character) const = 0;
    virtual double kerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Letter {
        char32_t character;
        Point position; ///< of the pen, at the top of the line
    };

    /// Bytes that are not UTF-8 become replacement characters.
    static TextLayout of(std::string_view text, const FontMetrics& font, Size box, const TextStyle& style);

    double size = 0; ///< of the font, after shrinking
    Rect bounds;
    std::vector<Letter> letters; ///< without the blanks
};

} // namespace display
