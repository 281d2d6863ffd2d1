#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace platform {

/// A typeface of the system. Its measures are shares of the font size.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual double lineHeight() const = 0;

    /// From the top of a line to its baseline.
    virtual double ascent() const = 0;
    virtual double advance(char32_t character) = 0;

    /// Draws a character in white, `size` pixels high, with the start of its baseline on (x, y).
    virtual void draw(char32_t character, double size, Bitmap& target, double x, double y) = 0;
};

class Typefaces {
public:
    virtual ~Typefaces() = default;

    /// The typeface of that family, or else a sans-serif one. It lives as long as this object.
    virtual Typeface& find(const std::string& family, bool bold) = 0;
};

} // namespace platform
