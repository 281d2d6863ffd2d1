/*
 * Turns UTF-8 text into placed letters. The text is decoded and measured once in shares of the
 * font size, then wrapped into the box's width divided by the size, so that trying a smaller size
 * takes a new wrap but no new measuring. When shrinking is on, the size falls until all fits and
 * the lines are then evened out; only the last step turns shares into the box's units.
 */
#include "display/TextLayout.h"

#include <algorithm>
#include <bit>

namespace display {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// No further step down is taken once the size is at or below this.
constexpr double SMALLEST_SIZE = 4;
// Absorbs rounding, so that a line is not refused in a room equal to its own width.
constexpr double SLACK = 1e-6;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. 0xE2 has three, so the mask 0x0F leaves
    // 2; the bytes 0x82 and 0xAC then add six bits each and give 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading one marks a byte from the middle of a character, and no UTF-8 character takes
    // more than four bytes.
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not belong stays in the text and is read next as the start of a
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// A character with its measures, in shares of the font size.
struct Measured {
    char32_t character;
    double kerning; ///< against the character before
    double advance;
};

std::vector<Measured> measure(std::string_view text, const FontMetrics& font) {
    std::vector<Measured> measured;
    char32_t previous = 0;
    while (!text.empty()) {
        char32_t character = takeCharacter(text);
        // A return before a newline is dropped, so the pair makes one line break; a return alone
        // becomes a newline.
        if (character == '\r' && text.starts_with('\n'))
            continue;
        if (character == '\r')
            character = '\n';
        if (character == '\t')
            character = ' ';
        measured.push_back({character, font.kerning(previous, character), font.advance(character)});
        previous = character;
    }
    return measured;
}

struct Line {
    std::size_t begin = 0;
    // Just past the last character that is not a blank, whereas next is where the following line
    // begins, past the blanks or newline between them.
    std::size_t end = 0;
    double width = 0; ///< without the blanks at its end
    std::size_t next = 0;
    bool breaksWord = false;
};

/// Marks that French sets off with a blank, at which no line may end.
bool clingsToWord(const std::vector<Measured>& text, std::size_t index) {
    return index < text.size() &&
           std::u32string_view(U"!?:;").find(text[index].character) != std::u32string_view::npos;
}

/// The longest line from `begin` that is no wider than `room`. It holds one character at least.
Line takeLine(const std::vector<Measured>& text, std::size_t begin, double room) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    double pen = 0;
    for (std::size_t index = begin; index < text.size(); ++index) {
        const auto& [character, kerning, advance] = text[index];
        if (character == '\n')
            return {begin, line.end, line.width, index + 1};

        // The first character of a line has no neighbour on its left, so its kerning is left out,
        // as it is when the letters are placed.
        pen += advance + (index > begin ? kerning : 0);
        if (character != ' ') {
            // Blanks never overflow, and a first character is kept however wide it is, so wrap
            // always moves on. With advances of 1 and a room of 4, "ab cd" overflows at d and
            // returns the break after the blank: end 2, width 2, next 3.
            if (pen > room + SLACK && line.end > begin)
                return atLastBreak.value_or(Line{begin, line.end, line.width, index, true});
            line.end = index + 1;
            line.width = pen;
        }
        const bool hyphen = character == '-' && index > begin && text[index - 1].character != ' ';
        // Each further blank moves the break on, so the next line starts after all of them. Blanks
        // at the start of a line make no break.
        if ((character == ' ' || hyphen) && line.end > begin && !clingsToWord(text, index + 1))
            atLastBreak = {begin, line.end, line.width, index + 1};
    }
    line.next = text.size();
    return line;
}

std::vector<Line> wrap(const std::vector<Measured>& text, double room) {
    std::vector<Line> lines;
    // An empty text gives no lines, and a newline at the very end adds none.
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().next)
        lines.push_back(takeLine(text, begin, room));
    return lines;
}

bool fitAcross(const std::vector<Line>& lines, double room) {
    // The width is tested too, since a single character wider than the room breaks no word.
    return std::ranges::none_of(
        lines, [&](const Line& line) { return line.breaksWord || line.width > room + SLACK; });
}

bool fits(const std::vector<Line>& lines, double lineHeight, Size room) {
    return static_cast<double>(lines.size()) * lineHeight <= room.height + SLACK &&
           fitAcross(lines, room.width);
}

/// As many lines, in the least room that holds them, so that no word is left alone on the last.
std::vector<Line> evenOut(const std::vector<Measured>& text, std::vector<Line> lines) {
    constexpr double STEP = 0.25;
    while (lines.size() > 1) {
        // With advances of 1 and a room of 11, "aaa bbb ccc d" has lines of 11 and 1. A room of
        // 10.75 gives 7 and 5; the next, 6.75, would need three lines, so 7 and 5 stay.
        const double widest = std::ranges::max(lines, {}, &Line::width).width;
        std::vector<Line> narrower = wrap(text, widest - STEP);
        if (narrower.size() > lines.size() || !fitAcross(narrower, widest - STEP))
            break;
        lines = std::move(narrower);
    }
    return lines;
}

/// How much of the spare room goes before the text: none, half or all.
template <class Align>
double shareBefore(Align align) {
    // Relies on the order of both enums: left and top are 0, center is 1, right and bottom are 2.
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const FontMetrics& font, Size box, const TextStyle& style) {
    const std::vector<Measured> measured = measure(text, font);
    double size = style.size;
    std::vector<Line> lines = wrap(measured, box.width / size);
    while (style.shrinkToFit && size > SMALLEST_SIZE &&
           !fits(lines, font.lineHeight(), {box.width / size, box.height / size})) {
        size -= 1;
        lines = wrap(measured, box.width / size);
    }
    if (style.shrinkToFit)
        lines = evenOut(measured, std::move(lines));

    const double lineHeight = font.lineHeight() * size;
    const double height = static_cast<double>(lines.size()) * lineHeight;
    const auto indent = [&](double width) { return (box.width - width) * shareBefore(style.hAlign); };
    // Negative when the text is higher than the box: 30 in a box of 20, centred, starts at -5 and
    // reaches out equally at both ends.
    const double top = (box.height - height) * shareBefore(style.vAlign);

    TextLayout layout{size};
    double widest = 0;
    Point pen{0, top};
    for (const Line& line : lines) {
        widest = std::max(widest, line.width * size);
        pen.x = indent(line.width * size);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const auto& [character, kerning, advance] = measured[index];
            if (index > line.begin)
                pen.x += kerning * size;
            // A blank yields no letter but still moves the pen below.
            if (character != ' ')
                layout.letters.push_back({character, pen});
            pen.x += advance * size;
        }
        pen.y += lineHeight;
    }
    // At any alignment the widest line reaches furthest left, so its indent is the left edge of
    // all.
    layout.bounds = {indent(widest), top, widest, height};
    return layout;
}

} // namespace display
