#include "BitmapFont.h"

#include "Packer.h"
#include "Typeface.h"
#include "Xml.h"

#include <cmath>
#include <glib.h>
#include <set>

namespace bake {
namespace {

/// Wide enough for the smaller levels of a mipmap.
constexpr int PADDING = 3;

using Characters = std::set<char32_t>;

/// A font style's measures, in pixels.
struct Metrics {
    explicit Metrics(pugi::xml_node style)
        : size(required(style, "size").as_int()), em(required(style, "em").as_double()),
          lineHeight(required(style, "line-height").as_int()), base(required(style, "base").as_int()),
          tracking(style.attribute("tracking").as_double()) {}

    int size;
    double em;
    int lineHeight;
    int base;
    double tracking;
};

struct Glyph {
    char32_t character = 0;
    Image image;
    int xOffset = 0; ///< From the pen, which moves along the top of the line.
    int yOffset = 0;
    int advance = 0;
};

Characters charactersIn(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw std::runtime_error("the list of characters is not UTF-8");
    Characters characters{U' ', U'\u00a0'};
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at))
        characters.insert(g_utf8_get_char(at));
    characters.erase(U'\n');
    return characters;
}

/// Shades from the coat's colour at the height of the capitals to its foot colour on the baseline.
void chooseGradient(const Canvas& canvas, pugi::xml_node coat, double em) {
    constexpr double CAPITAL_HEIGHT = 0.78;
    const char* head = required(coat, "colour").value();
    auto* gradient = cairo_pattern_create_linear(0, -CAPITAL_HEIGHT * em, 0, 0);
    for (const auto& [stop, text] : {std::pair{0.0, head}, {1.0, coat.attribute("foot").as_string(head)}}) {
        const Colour colour = Colour::parse(text);
        cairo_pattern_add_color_stop_rgba(gradient, stop, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    }
    cairo_set_source(canvas, gradient);
    cairo_pattern_destroy(gradient);
}

Glyph paintGlyph(char32_t character, const Typeface& typeface, pugi::xml_node style) {
    const Metrics metrics(style);
    const int margin = metrics.size / 2;
    const double exactAdvance = typeface.advance(character) * metrics.em;
    const int advance = static_cast<int>(std::lround(exactAdvance + metrics.tracking));

    Image image(advance + 2 * margin, metrics.lineHeight + 2 * margin);
    const Canvas canvas(image);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    for (const auto coat : style.children("coat")) {
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, margin + (advance - exactAdvance) / 2,
                        margin + metrics.base + coat.attribute("drop").as_double());
        typeface.trace(canvas, character, metrics.em);
        chooseGradient(canvas, coat, metrics.em);
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, 2 * coat.attribute("spread").as_double());
        cairo_stroke(canvas);
    }
    const Rect kept = image.trimmedBounds();
    if (image.inkBounds().width == 0)
        return {character, image.cropped(kept), 0, 0, advance};
    return {character, image.cropped(kept), kept.x - margin, kept.y - margin, advance};
}

void describe(pugi::xml_node element, const Glyph& glyph, int x, int y) {
    element.append_attribute("id") = static_cast<unsigned>(glyph.character);
    element.append_attribute("x") = x;
    element.append_attribute("y") = y;
    element.append_attribute("width") = glyph.image.width();
    element.append_attribute("height") = glyph.image.height();
    element.append_attribute("xoffset") = glyph.xOffset;
    element.append_attribute("yoffset") = glyph.yOffset;
    element.append_attribute("xadvance") = glyph.advance;
}

Image packGlyphs(const std::vector<Glyph>& glyphs, pugi::xml_node chars) {
    std::vector<Size> sizes;
    for (const Glyph& glyph : glyphs)
        sizes.push_back({glyph.image.width() + 2 * PADDING, glyph.image.height() + 2 * PADDING});
    const auto pages = pack(sizes);
    if (pages.size() != 1)
        throw std::runtime_error("the glyphs do not fit one page");

    Image image(pages[0].size.width, pages[0].size.height);
    for (const auto& [index, place] : pages[0].places) {
        image.paste(glyphs[index].image, place.x + PADDING, place.y + PADDING);
        describe(chars.append_child("char"), glyphs[index], place.x + PADDING, place.y + PADDING);
    }
    return image;
}

void listKernings(pugi::xml_node kernings, const Characters& characters, const Typeface& typeface,
                  const Metrics& metrics) {
    // Outlines already close the gaps between letters, and most small corrections would not be seen.
    constexpr double STRENGTH = 0.7;
    const double smallest = metrics.em / 50;
    for (const char32_t first : characters) {
        for (const char32_t second : characters) {
            const double amount = STRENGTH * typeface.kerning(first, second) * metrics.em;
            if (std::abs(amount) < smallest)
                continue;
            auto kerning = kernings.append_child("kerning");
            kerning.append_attribute("first") = static_cast<unsigned>(first);
            kerning.append_attribute("second") = static_cast<unsigned>(second);
            kerning.append_attribute("amount") = std::lround(amount);
        }
    }
}

Paths bakeFont(const fs::path& source, const Characters& characters, const fs::path& output) {
    const auto styleDocument = loadXml(source);
    const auto style = styleDocument.document_element();
    const Metrics metrics(style);
    const Typeface typeface(required(style, "typeface").value());
    const std::string name = source.stem();
    const fs::path picture = "fonts/" + name + ".png";
    const fs::path description = "fonts/" + name + ".fnt";

    std::vector<Glyph> glyphs;
    for (const char32_t character : characters)
        glyphs.push_back(paintGlyph(character, typeface, style));

    pugi::xml_document document;
    auto font = document.append_child("font");
    auto info = font.append_child("info");
    info.append_attribute("face") = name.c_str();
    info.append_attribute("size") = metrics.size;
    info.append_attribute("mipmaps") = style.attribute("mipmaps").as_bool(true);
    auto common = font.append_child("common");
    common.append_attribute("lineHeight") = metrics.lineHeight;
    common.append_attribute("base") = metrics.base;
    font.append_child("pages").append_child("page").append_attribute("file") = picture.filename().c_str();
    packGlyphs(glyphs, font.append_child("chars")).save(output / picture);
    listKernings(font.append_child("kernings"), characters, typeface, metrics);
    writeFile(output / description, toText(document));
    return {picture, description};
}

} // namespace

Jobs fontJobs(const fs::path& fonts) {
    Jobs jobs;
    for (const fs::path& source : filesIn(fonts, ".xml")) {
        const std::string characters = readFile(fonts / "characters.txt");
        jobs.push_back({"fonts/" + source.stem().string(),
                        Fingerprint().add(readFile(source)).add(characters), [=](const fs::path& output) {
                            return blaming(
                                source, [&] { return bakeFont(source, charactersIn(characters), output); });
                        }});
    }
    return jobs;
}

} // namespace bake
