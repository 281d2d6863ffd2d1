/*
 * Reads a bitmap font's description, answers the questions of text layout and paints laid-out
 * text. The file's measures are in pixels at the font's native size; metrics are divided by that
 * size, and painting multiplies by the layout's size again. Painting needs the page to have been
 * set, while measuring does not.
 */
#include "display/BitmapFont.h"

#include "display/Painter.h"
#include "display/Xml.h"

#include <optional>

namespace display {
namespace {

constexpr char32_t NO_BREAK_SPACE = 0xA0;

// Widens the first character before the shift, as 32 bits would have no room for it. The order
// counts: A then V is another key than V then A.
std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

} // namespace

BitmapFont::BitmapFont(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node font = parseXml(document, xml, "font");
    name_ = font.child("info").attribute("face").value();
    nativeSize_ = font.child("info").attribute("size").as_double();
    mipmapped_ = font.child("info").attribute("mipmaps").as_bool(true);
    lineHeight_ = font.child("common").attribute("lineHeight").as_double();
    pageFile_ = font.child("pages").child("page").attribute("file").value();
    // Missing attributes read as empty or 0, so this one check catches them as well. It also keeps
    // the later divisions by nativeSize_ from dividing by zero.
    if (name_.empty() || nativeSize_ <= 0 || lineHeight_ <= 0 || pageFile_.empty())
        throw std::runtime_error("a font needs a face, a size, a line height and a page");

    for (const pugi::xml_node glyph : font.child("chars").children("char")) {
        const auto number = [&](const char* name) { return glyph.attribute(name).as_double(); };
        glyphs_[glyph.attribute("id").as_uint()] = {
            {number("x"), number("y"), number("width"), number("height")},
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
    for (const pugi::xml_node pair : font.child("kernings").children("kerning")) {
        kernings_[pairOf(pair.attribute("first").as_uint(), pair.attribute("second").as_uint())] =
            pair.attribute("amount").as_double();
    }
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    auto found = glyphs_.find(character);
    // There is one fallback only: a no-break space tries the space, any other character the
    // question mark. If that is missing too, the character has no width and is not drawn.
    if (found == glyphs_.end())
        found = glyphs_.find(character == NO_BREAK_SPACE ? ' ' : '?');
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::advance(char32_t character) const {
    const Glyph* glyph = find(character);
    return glyph ? glyph->advance / nativeSize_ : 0;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairOf(first, second));
    return found == kernings_.end() ? 0 : found->second / nativeSize_;
}

template <class Visit>
void BitmapFont::forEachGlyph(const TextLayout& layout, const Visit& visit) const {
    // For a native size of 32 and a layout size of 16 the scale is 0.5: a pen at (100, 50) and an
    // offset of (2, 6) put the corner at (101, 53).
    const double scale = layout.size / nativeSize_;
    for (const auto& [character, pen] : layout.letters) {
        if (const Glyph* glyph = find(character)) {
            const Point corner = pen + glyph->offset * scale;
            visit(*glyph, {corner.x, corner.y, glyph->pixels.width * scale, glyph->pixels.height * scale});
        }
    }
}

void BitmapFont::paint(Painter& painter, const Look& look, const TextLayout& layout, Color color) const {
    forEachGlyph(layout, [&](const Glyph& glyph, const Rect& placed) {
        painter.draw(look, *page_, glyph.pixels, placed, color);
    });
}

Rect BitmapFont::inkOf(const TextLayout& layout) const {
    // Starts without a rectangle, so that the first letter's own begins the union and the origin
    // is not drawn into it.
    std::optional<Rect> ink;
    forEachGlyph(layout, [&](const Glyph&, const Rect& placed) { ink = ink ? ink->united(placed) : placed; });
    return ink.value_or(layout.bounds);
}

} // namespace display
