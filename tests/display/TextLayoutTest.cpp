/*
 * Lays out short texts in a font of unit squares, so that the expected results can be counted by
 * hand: at size 10, a box 50 wide holds five characters. The wrapping and evening tests turn a
 * layout back into text through linesOf, while the others look at its size, bounds and letter
 * positions.
 */
#include "display/TextLayout.h"

#include <gtest/gtest.h>

namespace display {
namespace {

/// Square characters; "AV" moves together by half a one.
struct SquareFont : FontMetrics {
    double lineHeight() const override { return 1; }
    double advance(char32_t) const override { return 1; }
    double kerning(char32_t first, char32_t second) const override {
        return first == 'A' && second == 'V' ? -0.5 : 0;
    }
};

/// The letters, with a bar for every step down to another line.
std::u32string linesOf(const TextLayout& layout) {
    std::u32string lines;
    double y = layout.bounds.y;
    for (const auto& [character, position] : layout.letters) {
        // A line is layout.size high because lineHeight() is 1. The 1e-6 keeps a rounding error
        // from adding a bar, and an empty line adds one more.
        for (; y < position.y - 1e-6; y += layout.size)
            lines += U'|';
        lines += character;
    }
    return lines;
}

TEST(TextLayout, WrapsAtBlanksHyphensAndLineEnds) {
    // Blanks leave no letter, and those at a line's end take no room. A break after the hyphen of
    // "-12" would give "ab-|12". Each malformed UTF-8 sequence becomes one U+FFFD, and the z after
    // a cut-off one is kept.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"", U""},
        {"ab cd ef", U"abcd|ef"},
        {"abcde   fg", U"abcde|fg"},
        {"abc-def", U"abc-|def"},
        {"ab -12", U"ab|-12"},
        {"ab cd !", U"ab|cd!"},
        {"abcdefg", U"abcde|fg"},
        {"a\r\n\nb", U"a||b"},
        {"ёжику ü€", U"ёжику|ü€"},
        {"a\xC3z\x80\xE2\x82", U"a\uFFFDz\uFFFD\uFFFD"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(TextLayout::of(text, SquareFont(), {50, 50}, {.size = 10, .shrinkToFit = false})),
                  lines)
            << text;
}

TEST(TextLayout, ShrinksUntilAllFitsAndNoWordIsBroken) {
    const auto sizeOf = [](std::string_view text, Size box) {
        return TextLayout::of(text, SquareFont(), box, {.size = 20}).size;
    };
    EXPECT_EQ(sizeOf("abc", {60, 20}), 20);
    EXPECT_EQ(sizeOf("abcde", {60, 100}), 12);
    // At 20 the two words need two lines, 40 high; at 15 they are 30 high and "abc" is 45 wide.
    EXPECT_EQ(sizeOf("abc def", {60, 30}), 15);
    EXPECT_GT(sizeOf("abc def", {0, 0}), 0);
}

TEST(TextLayout, EvensOutTheLinesOfAFittedText) {
    // Nine characters fit a line, so filling each in turn would give "abcdef|gh". A line end in
    // the text itself stays where it is.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"ab cd ef gh", U"abcd|efgh"},
        {"abcdefgh i", U"abcdefgh|i"},
        {"ab cd ef\ng", U"abcdef|g"},
        {"a\nb", U"a|b"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(TextLayout::of(text, SquareFont(), {90, 50}, {.size = 10})), lines) << text;
}

TEST(TextLayout, AlignsEachLineByItsKernedWidth) {
    const TextLayout right = TextLayout::of("AV \nb", SquareFont(), {100, 50},
                                            {.size = 10, .hAlign = HAlign::right, .vAlign = VAlign::bottom});
    // "AV" is (1 + 1 - 0.5) × 10 = 15 wide without its trailing blank, so it starts at 100 - 15 =
    // 85 and its V at 90.
    EXPECT_EQ(right.bounds, (Rect{85, 30, 15, 20}));
    EXPECT_EQ(right.letters[1].position, (Point{90, 30}));
    EXPECT_EQ(right.letters[2].position, (Point{90, 40}));
    EXPECT_EQ(TextLayout::of("ab", SquareFont(), {100, 50}, {.size = 10}).bounds, (Rect{40, 20, 20, 10}));
}

} // namespace
} // namespace display
