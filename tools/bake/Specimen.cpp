/*
 * Finds which characters meet in the game's texts, ranks such pairs by the gap between them, and
 * draws sample lines with a painted font. The pairs from neighboursIn can go to closestPairs,
 * whose lines are UTF-8 text that setText can draw. Characters are handled as UTF-32 in between,
 * so that one element is one character.
 */
#include "Specimen.h"

#include <algorithm>
#include <glib.h>
#include <sstream>

namespace bake {
namespace {

/// Premultiplied "over", clipped to the canvas.
void drawOver(Image& canvas, const Image& image, int x, int y) {
    // The bounds skip what lies outside the canvas: with y at -3, drawing starts at the image's
    // fourth row.
    for (int row = std::max(0, -y); row < std::min(image.height(), canvas.height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(image.width(), canvas.width() - x); ++column) {
            const std::uint32_t source = image.at(column, row);
            std::uint32_t& target = canvas.at(x + column, y + row);
            // The share of the target that shows through. The source is already multiplied by its
            // alpha and is added as it is: a channel of 128 at alpha 128 over 255 gives 128 + (255
            // * 127 + 127) / 255 = 255. Adding 127 rounds to the nearest value.
            const std::uint32_t keep = 255 - (source >> 24);
            std::uint32_t blended = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const std::uint32_t channel =
                    (source >> shift & 255) + ((target >> shift & 255) * keep + 127) / 255;
                // Without the cap, a sum above 255 would spill into the next channel.
                blended |= std::min(channel, 255U) << shift;
            }
            target = blended;
        }
    }
}

std::string encoded(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        std::array<char, 6> buffer{};
        // GLib writes no terminator, so the returned length decides how many bytes are taken.
        bytes.append(buffer.data(), g_unichar_to_utf8(character, buffer.data()));
    }
    return bytes;
}

// Follows the pen of setText: each character but the last counts its step to the next one, and the
// last its full advance. An empty text has length 0.
int lengthOf(const PaintedFont& font, const std::u32string& text) {
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        length += i + 1 < text.size() ? font.step(text[i], text[i + 1]) : font.glyph(text[i]).advance;
    return length;
}

} // namespace

CharacterPairs neighboursIn(const std::string& languageFile) {
    CharacterPairs pairs;
    std::istringstream lines(languageFile);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find('|');
        if (!line.starts_with(';') || start == std::string::npos)
            continue;
        // If the closing bar is missing, the count becomes huge and substr takes the rest of the
        // line.
        const std::u32string text = decoded(line.substr(start + 1, line.find('|', start + 1) - start - 1));
        std::u32string piece;
        const auto endPiece = [&] {
            for (std::size_t i = 0; i + 1 < piece.size(); ++i)
                pairs.insert({piece[i], piece[i + 1]});
            piece.clear();
        };
        // Pairs are formed only within a piece: "ab{0}cd#e" gives ab and cd, but neither bc nor
        // de. A brace that is not closed ends the text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U'{' || text[i] == U'#') {
                endPiece();
                i = text[i] == U'{' ? std::min(text.find(U'}', i), text.size()) : i;
            } else {
                piece.push_back(text[i]);
            }
        }
        endPiece();
    }
    return pairs;
}

double faceGap(const PaintedFont& font, char32_t first, char32_t second) {
    constexpr double FAR = 1000;
    return font.glyph(first).face.distanceTo(font.glyph(second).face, font.step(first, second), FAR);
}

Image setText(const PaintedFont& font, const std::vector<std::string>& lines, const std::string& background) {
    const int margin = font.size / 2;
    std::vector<std::u32string> texts;
    // Starts at 1 so that lines without any text still give the image a width.
    int width = 1;
    for (const std::string& line : lines) {
        texts.push_back(decoded(line));
        width = std::max(width, lengthOf(font, texts.back()));
    }

    Image image(width + 2 * margin, static_cast<int>(texts.size()) * font.lineHeight + 2 * margin);
    {
        // The canvas serves only to fill the background; the glyphs are blended straight into the
        // pixels afterwards.
        const Canvas canvas(image);
        canvas.setColour(background);
        cairo_paint(canvas);
    }
    for (std::size_t line = 0; line < texts.size(); ++line) {
        const std::u32string& text = texts[line];
        const int top = margin + static_cast<int>(line) * font.lineHeight;
        int pen = margin;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const PaintedFont::Glyph& glyph = font.glyph(text[i]);
            drawOver(image, glyph.image, pen + glyph.xOffset, top + glyph.yOffset);
            if (i + 1 < text.size())
                pen += font.step(text[i], text[i + 1]);
        }
    }
    return image;
}

std::vector<std::string> closestPairs(const PaintedFont& font, const CharacterPairs& pairs, int count,
                                      int perLine) {
    std::vector<std::pair<double, std::u32string>> measured;
    for (const auto& [first, second] : pairs) {
        // A space would say nothing about how close two letters stand.
        if (first != U' ' && second != U' ')
            measured.push_back({faceGap(font, first, second), {first, second}});
    }
    // Sorts by gap and then by the characters, so pairs with equal gaps come in a fixed order.
    std::ranges::sort(measured);
    measured.resize(std::min<std::size_t>(measured.size(), count));

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        // Index 0 always opens a line, so back() has one to add to. Seven pairs at three to a line
        // give lines of 3, 3 and 1; `perLine` must not be 0.
        if (i % perLine == 0)
            lines.emplace_back();
        else
            lines.back() += ' ';
        lines.back() += encoded(measured[i].second);
    }
    return lines;
}

} // namespace bake
