/*
 * Turns a font style written in XML into one picture of packed glyphs and a description of their
 * places, advances and kernings. Each character is first painted by itself, as a stack of coats,
 * and kerning is then worked out from the painted ink as well as from the typeface. paintFont
 * stops there and hands back the result in memory, while the jobs go on to pack and write it. Both
 * go through paint, so they agree on every measure.
 */
#include "BitmapFont.h"

#include "Packer.h"
#include "Typeface.h"
#include "Xml.h"

#include <cmath>
#include <fmt/format.h>
#include <glib.h>
#include <set>
#include <sstream>

namespace bake {
namespace {

/// Wide enough for the smaller levels of a mipmap.
constexpr int PADDING = 3;

using Characters = std::set<char32_t>;

/// A font style's measures, in pixels.
struct Metrics {
    // Tracking and gap are 0 where the style leaves them out.
    explicit Metrics(pugi::xml_node style)
        : size(required(style, "size").as_int()), em(required(style, "em").as_double()),
          lineHeight(required(style, "line-height").as_int()), base(required(style, "base").as_int()),
          tracking(style.attribute("tracking").as_double()), gap(style.attribute("gap").as_double()) {}

    int size;
    // Scales the typeface's advances and kernings, which are fractions of an em, to pixels.
    double em;
    int lineHeight;
    // From the top of the line down to the baseline.
    int base;
    // Added to the advance of each glyph before rounding.
    double tracking;
    double gap;
};

// Both spaces are put in even if the list lacks them, and line feeds are dropped because they
// merely break up the list. Repeated characters do no harm in a set.
Characters charactersIn(const std::string& text) {
    const std::u32string listed = decoded(text);
    Characters characters{listed.begin(), listed.end()};
    characters.insert({U' ', U'\u00a0'});
    characters.erase(U'\n');
    return characters;
}

/// Shades from the coat's colour at the height of the capitals to its foot colour on the baseline.
void chooseGradient(const Canvas& canvas, pugi::xml_node coat, double em) {
    constexpr double CAPITAL_HEIGHT = 0.78;
    const char* head = required(coat, "colour").value();
    // Relies on the origin being on the baseline, where paintGlyph has moved it, with y growing
    // downwards. For an em of 50 the shading runs from -39 to 0. Cairo extends the end colours of
    // a gradient, so what hangs below the baseline has the foot colour.
    auto* gradient = cairo_pattern_create_linear(0, -CAPITAL_HEIGHT * em, 0, 0);
    // Without a foot colour both stops are the same, which gives a flat coat.
    for (const auto& [stop, text] : {std::pair{0.0, head}, {1.0, coat.attribute("foot").as_string(head)}}) {
        const Colour colour = Colour::parse(text);
        cairo_pattern_add_color_stop_rgba(gradient, stop, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    }
    cairo_set_source(canvas, gradient);
    cairo_pattern_destroy(gradient);
}

// Paints the coats over each other in the style's order, and the last one once more on an image of
// its own for `face`. The margin on all sides makes room for spread and drop, and is subtracted
// again from the offsets.
PaintedFont::Glyph paintGlyph(char32_t character, const Typeface& typeface, pugi::xml_node style) {
    const Metrics metrics(style);
    const int margin = metrics.size / 2;
    const double exactAdvance = typeface.advance(character) * metrics.em;
    const int advance = static_cast<int>(std::lround(exactAdvance + metrics.tracking));

    Image image(advance + 2 * margin, metrics.lineHeight + 2 * margin);
    Image face(image.width(), image.height());
    const auto paintCoat = [&](Image& on, pugi::xml_node coat) {
        const Canvas canvas(on);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        // Centres the letter in its rounded advance. An exact advance of 20.3 with tracking 1
        // rounds to 21, so the letter moves right by 0.35.
        cairo_translate(canvas, margin + (advance - exactAdvance) / 2,
                        margin + metrics.base + coat.attribute("drop").as_double());
        typeface.trace(canvas, character, metrics.em);
        chooseGradient(canvas, coat, metrics.em);
        // The path is kept for the stroke that follows.
        cairo_fill_preserve(canvas);
        // A stroke lies half inside the outline, so it takes twice the spread to reach that far
        // outside.
        cairo_set_line_width(canvas, 2 * coat.attribute("spread").as_double());
        cairo_stroke(canvas);
    };
    pugi::xml_node top;
    for (const auto coat : style.children("coat")) {
        paintCoat(image, coat);
        top = coat;
    }
    // A style without coats leaves `top` null and the face empty.
    if (top)
        paintCoat(face, top);

    const Rect kept = image.trimmedBounds();
    // A character without ink, such as a space, has nothing to place, so its offsets are 0, but it
    // still advances the pen.
    const bool blank = image.inkBounds().width == 0;
    // With a margin of 20, ink that starts at x = 18 gets an offset of -2. The ink rows are taken
    // from the uncropped images, so that both count from the same origin.
    return {image.cropped(kept),           blank ? 0 : kept.x - margin,
            blank ? 0 : kept.y - margin,   advance,
            InkRows(face, margin, margin), InkRows(image, margin, margin)};
}

void describe(pugi::xml_node element, char32_t character, const PaintedFont::Glyph& glyph, int x, int y) {
    element.append_attribute("id") = static_cast<unsigned>(character);
    element.append_attribute("x") = x;
    element.append_attribute("y") = y;
    element.append_attribute("width") = glyph.image.width();
    element.append_attribute("height") = glyph.image.height();
    element.append_attribute("xoffset") = glyph.xOffset;
    element.append_attribute("yoffset") = glyph.yOffset;
    element.append_attribute("xadvance") = glyph.advance;
}

// Adds a `char` element to `chars` for each glyph while pasting it. `sizes` and `order` run in
// step, so an index that comes back from pack also finds the character.
Image packGlyphs(const PaintedFont& font, pugi::xml_node chars) {
    std::vector<Size> sizes;
    std::vector<char32_t> order;
    for (const auto& [character, glyph] : font.glyphs) {
        // A glyph of 10 by 12 asks for 16 by 18, which leaves 3 empty pixels on each side of it.
        sizes.push_back({glyph.image.width() + 2 * PADDING, glyph.image.height() + 2 * PADDING});
        order.push_back(character);
    }
    const auto pages = pack(sizes);
    // bakeFont names a single picture, so a second page would have nowhere to go.
    if (pages.size() != 1)
        throw std::runtime_error("the glyphs do not fit one page");

    Image image(pages[0].size.width, pages[0].size.height);
    for (const auto& [index, place] : pages[0].places) {
        const PaintedFont::Glyph& glyph = font.glyph(order[index]);
        image.paste(glyph.image, place.x + PADDING, place.y + PADDING);
        // The place told to the game is that of the glyph itself, inside its padding.
        describe(chars.append_child("char"), order[index], glyph, place.x + PADDING, place.y + PADDING);
    }
    return image;
}

/// Pairs that would read as one letter if they stood as close as other letters do, such as a soft sign and an
/// exclamation mark, which make a yery.
using LookAlikes = std::set<std::pair<char32_t, char32_t>>;

// The first word of a line is just a heading and is not stored; the words after it are the pairs.
// So "x ab cd" gives a-b and c-d. Order matters: "ab" says nothing about "ba". Blank lines and
// those starting with # are skipped.
LookAlikes lookAlikesIn(const std::string& text) {
    LookAlikes pairs;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string letter;
        if (!(words >> letter) || letter.starts_with('#'))
            continue;
        for (std::string word; words >> word;) {
            const std::u32string pair = decoded(word);
            if (pair.size() != 2)
                throw std::runtime_error("look-alikes.txt: '" + word + "' is not a pair of characters");
            pairs.insert({pair[0], pair[1]});
        }
    }
    return pairs;
}

/// How close the typeface puts two letters, and as much more room as keeps their top coats `gap` pixels
/// apart: the coats below would otherwise fill the space between, and the letters run together. Look-alikes
/// keep their top coats three times as far apart, and a slit of half `gap` between their whole outlines: so
/// they do not run into one letter, nor stand a space apart.
void kernPairs(PaintedFont& font, const Characters& characters, const LookAlikes& lookAlikes,
               const Typeface& typeface, const Metrics& metrics) {
    // Outlines already close the gaps between letters, and most small corrections would not be seen.
    constexpr double STRENGTH = 0.7;
    const double smallest = metrics.em / 50;
    // Only ever adds room, and measures again after each step. Steps are at least one pixel, or a
    // remainder such as 0.6 would round down to 0 and the loop would not end.
    const auto widen = [&](int& amount, const InkRows& left, const InkRows& right, int advance, double gap) {
        for (double distance = 0; (distance = left.distanceTo(right, advance + amount, gap)) < gap;)
            amount += std::max(1, static_cast<int>(std::floor(gap - distance)));
    };
    for (const char32_t first : characters) {
        const PaintedFont::Glyph& left = font.glyph(first);
        for (const char32_t second : characters) {
            const PaintedFont::Glyph& right = font.glyph(second);
            const double designed = STRENGTH * typeface.kerning(first, second) * metrics.em;
            // With an em of 50 the limit is 1 pixel: a kerning of -0.08 em comes to -2.8 and is
            // rounded to -3, while -0.02 em comes to -0.7 and is dropped.
            int amount = std::abs(designed) < smallest ? 0 : static_cast<int>(std::lround(designed));
            if (lookAlikes.contains({first, second})) {
                widen(amount, left.face, right.face, left.advance, 3 * metrics.gap);
                // Starts from the amount the faces needed, so it can add to that room but not take
                // any back.
                widen(amount, left.ink, right.ink, left.advance, metrics.gap / 2);
            } else {
                widen(amount, left.face, right.face, left.advance, metrics.gap);
            }
            // Pairs left out count as 0 in PaintedFont::kerning, which keeps the description
            // short.
            if (amount != 0)
                font.kernings[{first, second}] = amount;
        }
    }
}

void describeKernings(pugi::xml_node kernings, const PaintedFont& font) {
    for (const auto& [pair, amount] : font.kernings) {
        auto kerning = kernings.append_child("kerning");
        kerning.append_attribute("first") = static_cast<unsigned>(pair.first);
        kerning.append_attribute("second") = static_cast<unsigned>(pair.second);
        kerning.append_attribute("amount") = amount;
    }
}

/// What every style of a folder paints, as text.
struct Repertoire {
    // look-alikes.txt is optional; characters.txt is read without asking whether it exists.
    explicit Repertoire(const fs::path& fonts)
        : characters(readFile(fonts / "characters.txt")),
          lookAlikes(fs::exists(fonts / "look-alikes.txt") ? readFile(fonts / "look-alikes.txt") : "") {}

    std::string characters;
    std::string lookAlikes;
};

PaintedFont paint(pugi::xml_node style, const Repertoire& repertoire) {
    const Characters characters = charactersIn(repertoire.characters);
    const Metrics metrics(style);
    const Typeface typeface(required(style, "typeface").value());
    PaintedFont font;
    font.size = metrics.size;
    font.lineHeight = metrics.lineHeight;
    for (const char32_t character : characters)
        font.glyphs.emplace(character, paintGlyph(character, typeface, style));
    // Needs all glyphs painted, since it looks up every character with every other and glyph()
    // throws for a missing one.
    kernPairs(font, characters, lookAlikesIn(repertoire.lookAlikes), typeface, metrics);
    return font;
}

Paths bakeFont(const fs::path& source, const Repertoire& repertoire, const fs::path& output) {
    // The style node is a handle into this document, which must therefore outlive it.
    const auto styleDocument = loadXml(source);
    const auto style = styleDocument.document_element();
    const PaintedFont painted = paint(style, repertoire);
    const std::string name = source.stem();
    const fs::path picture = "fonts/" + name + ".png";
    const fs::path description = "fonts/" + name + ".fnt";

    pugi::xml_document document;
    auto font = document.append_child("font");
    auto info = font.append_child("info");
    info.append_attribute("face") = name.c_str();
    info.append_attribute("size") = painted.size;
    info.append_attribute("mipmaps") = style.attribute("mipmaps").as_bool(true);
    auto common = font.append_child("common");
    common.append_attribute("lineHeight") = painted.lineHeight;
    common.append_attribute("base") = Metrics(style).base;
    // Just the file name, without "fonts/", as picture and description lie in the same folder.
    font.append_child("pages").append_child("page").append_attribute("file") = picture.filename().c_str();
    // Saves the picture and fills in `chars` in one go, so it has to run before the document is
    // written.
    packGlyphs(painted, font.append_child("chars")).save(output / picture);
    describeKernings(font.append_child("kernings"), painted);
    writeFile(output / description, toText(document));
    // Relative to the output folder, as the ledger keeps them.
    return {picture, description};
}

} // namespace

std::u32string decoded(const std::string& text) {
    // The loop below steps from character to character without checks of its own, so malformed
    // text must be refused first. Both stop at a null character.
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw std::runtime_error("a text is not UTF-8");
    std::u32string characters;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at))
        characters.push_back(g_utf8_get_char(at));
    return characters;
}

const PaintedFont::Glyph& PaintedFont::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    if (found == glyphs.end())
        throw std::runtime_error(fmt::format("the font has no U+{:04X}", static_cast<unsigned>(character)));
    return found->second;
}

int PaintedFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

PaintedFont paintFont(const fs::path& style) {
    return blaming(style, [&] {
        const auto document = loadXml(style);
        return paint(document.document_element(), Repertoire(style.parent_path()));
    });
}

Jobs fontJobs(const fs::path& fonts) {
    Jobs jobs;
    for (const fs::path& source : filesIn(fonts, ".xml")) {
        const Repertoire repertoire(fonts);
        // The lists are part of every style's fingerprint, so a change to either bakes all fonts
        // of the folder again. The job keeps the very texts that were fingerprinted.
        const Fingerprint inputs =
            Fingerprint().add(readFile(source)).add(repertoire.characters).add(repertoire.lookAlikes);
        jobs.push_back({"fonts/" + source.stem().string(), inputs, [=](const fs::path& output) {
                            return blaming(source, [&] { return bakeFont(source, repertoire, output); });
                        }});
    }
    return jobs;
}

} // namespace bake
