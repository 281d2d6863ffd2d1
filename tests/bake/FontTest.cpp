/*
 * Checks the space between letters at three levels: the distance between two inked pictures, the
 * columns of a line set from a baked font, and the pairs found in the game's own language files.
 * The first uses plain rectangles, so the distances can be counted by hand. The second reads the
 * baked picture back and looks only at the red face of the letters. The last runs over each style
 * and language in the media folder, so a new text or style there can make it fail.
 */
#include "BakeFixture.h"

#include "bake/Specimen.h"
#include "bake/Xml.h"

#include <algorithm>
#include <png.h>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FontTest = BakeFixture;

// The area must lie within the 12 by 12 picture. Its right and bottom edges are not part of it.
Image inked(Rect area, std::uint32_t pixel = 0xff000000) {
    Image image(12, 12);
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            image.at(x, y) = pixel;
    return image;
}

TEST(InkRows, CountsTheClearPixelsBetweenTwoLettersAcrossAndDown) {
    // The next picture is moved to the right by the step, and the distance is measured between the
    // nearest ink of the two. The stem covers columns 0 to 2, so at a step of 5 columns 3 and 4
    // are clear, which makes 2. Clear columns and clear rows combine as the sides of a right
    // triangle. The 6 passed to distanceTo() is the limit, and is also the answer when there is no
    // ink to meet.
    struct Case {
        Rect next;
        int step;
        double distance;
        std::uint32_t pixel = 0xff000000;
    };
    const Rect stem{0, 2, 3, 6};
    const Case cases[] = {
        {stem, 5, 2},                         // two clear columns
        {stem, 3, 0},                         // side by side
        {stem, 1, 0},                         // overlapping
        {{0, 10, 3, 2}, 5, std::hypot(2, 2)}, // two rows lower, and to the right
        {{0, 1, 3, 1}, 2, 0},                 // on the row above, overhanging
        {{0, 0, 3, 1}, 2, 1},                 // a row higher
        {{4, 2, 3, 6}, -1, 0},                // drawn further right in its picture
        {stem, 40, 6},                        // far enough
        {stem, 5, 6, 0x7f000000},             // less than half covered is no ink
    };
    const InkRows left(inked(stem), 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.next.x << "," << c.next.y << " step " << c.step);
        EXPECT_DOUBLE_EQ(left.distanceTo(InkRows(inked(c.next, c.pixel), 0, 0), c.step, 6), c.distance);
    }
    // The ink starts at column 4 of its picture, but the origin given is also 4, so it counts from
    // 0 and the result is that of the first case.
    EXPECT_DOUBLE_EQ(left.distanceTo(InkRows(inked({4, 2, 3, 6}), 4, 0), 5, 6), 2);
}

/// A baked page, straight RGBA.
struct Page {
    explicit Page(const fs::path& file) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&png, file.c_str()));
        png.format = PNG_FORMAT_RGBA;
        width = static_cast<int>(png.width);
        pixels.resize(std::size_t{png.width} * png.height * 4);
        EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    }

    // Points at the four bytes of a pixel. The position is not checked, so it must lie on the
    // page.
    const png_byte* at(int x, int y) const { return &pixels[(y * width + x) * 4]; }

    int width = 0;
    std::vector<png_byte> pixels;
};

/// Sets the line from the baked Plain font as the game does, each letter over the one before, and returns
/// the runs of columns in which a row shows the red top coat.
std::vector<std::pair<int, int>> faceRuns(const fs::path& baked, std::u32string_view text, int row) {
    const auto font = loadXml(baked / "fonts/Plain.fnt");
    const Page page(baked / "fonts/Plain.png");
    const auto number = [&](const std::string& path) {
        return font.select_node(path.c_str()).attribute().as_int();
    };
    // The pen starts at 100 to leave room for letters that reach left of it. A text that runs past
    // column 399 makes at() throw.
    std::vector<bool> face(400);
    int pen = 100;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string glyph = "//char[@id=" + std::to_string(text[i]) + "]/@";
        // The row is counted from the top of the line, and this turns it into a row of the
        // letter's own picture. A letter that does not reach that row is skipped by the loop's
        // conditions.
        const int y = row - number(glyph + "yoffset");
        for (int x = 0; y >= 0 && y < number(glyph + "height") && x < number(glyph + "width"); ++x) {
            const png_byte* pixel = page.at(number(glyph + "x") + x, number(glyph + "y") + y);
            // A solid pixel decides its column anew, so the blue outline of a letter hides the red
            // face of the one before, as on the screen. Fainter pixels leave the column as it was.
            if (pixel[3] > 200)
                face.at(pen + number(glyph + "xoffset") + x) = pixel[0] > 200 && pixel[2] < 60;
        }
        // A pair without kerning is not in the file and reads as 0, so only the advance counts.
        if (i + 1 < text.size())
            pen +=
                number(glyph + "xadvance") + number("//kerning[@first=" + std::to_string(text[i]) +
                                                    "][@second=" + std::to_string(text[i + 1]) + "]/@amount");
    }
    std::vector<std::pair<int, int>> runs;
    // The end of a run is the column after its last: red in columns 100 to 102 gives 100 and 103.
    // Column 0 must be clear, because a run is only opened where red follows a column without it.
    for (int x = 1; x < static_cast<int>(face.size()); ++x) {
        if (face[x] && !face[x - 1])
            runs.push_back({x, x + 1});
        else if (face[x])
            runs.back().second = x + 1;
    }
    return runs;
}

TEST_F(FontTest, KeepsTheLettersOfAThickStyleApartAndLookAlikesFarther) {
    // Without help these letters would run into each other.
    write("fonts/Plain.xml", R"(<font typeface="Comfortaa:bold" size="40" em="36" line-height="44" base="34"
        tracking="-10" gap="3"><coat spread="5" colour="#0000ff"/><coat spread="2" colour="#ff0000"/></font>)");
    write("fonts/characters.txt", "ьl!");
    write("fonts/look-alikes.txt", "# a comment\nы ьl\n");
    bake();
    // Ten rows above the baseline at 34, where each second letter used here shows a single run.
    constexpr int X_HEIGHT_MIDDLE = 24;
    const auto gapBetween = [&](std::u32string_view text) {
        const auto runs = faceRuns(output, text, X_HEIGHT_MIDDLE);
        EXPECT_GE(runs.size(), 2U);
        // The soft sign can show two runs in this row, its stem and its bowl, so the gap is taken
        // between the last two runs. With fewer than two, the failure is already noted and 0 keeps
        // the index in range.
        return runs.size() < 2 ? 0 : runs.back().first - runs[runs.size() - 2].second;
    };
    EXPECT_GE(gapBetween(U"ll"), 3);
    EXPECT_GE(gapBetween(U"l!"), 3);
    // The pair listed as looking like ы must stand three times as far apart as the style's gap of
    // 3. The unlisted pair below gets the gap, but not that much.
    EXPECT_GE(gapBetween(U"ьl"), 9);
    EXPECT_GE(gapBetween(U"ь!"), 3);
    EXPECT_LT(gapBetween(U"ь!"), 9);

    // Three letters after the ы are no pair, and the message must quote them.
    write("fonts/look-alikes.txt", "ы ьl!\n");
    EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr("'ьl!' is not a pair")));
}

TEST(Fonts, EveryPairOfEveryLanguageStandsApartInEveryStyle) {
    const fs::path media = HARVELLE_MEDIA;
    for (const fs::path& style : filesIn(media / "fonts", ".xml")) {
        const PaintedFont font = paintFont(style);
        const auto xml = loadXml(style);
        const bool outlined = xml.select_nodes("/font/coat").size() > 1;
        const double gap = xml.document_element().attribute("gap").as_double();
        // Three hundredths of the type size: at 40 that is 1.2 pixels.
        const double least = 0.03 * font.size;
        for (const fs::path& language : filesIn(media / "lang", ".txt")) {
            SCOPED_TRACE(style.stem().string() + " in " + language.stem().string());
            std::vector<double> gaps;
            for (const auto& [first, second] : neighboursIn(readFile(language))) {
                // A space has no ink to measure a distance from.
                if (first == U' ' || second == U' ')
                    continue;
                gaps.push_back(faceGap(font, first, second));
                EXPECT_GE(gaps.back(), least) << closestPairs(font, {{first, second}}, 1, 1)[0];
            }
            // Only the middle element is sure to be in its sorted place afterwards, and that is
            // the median used below. It needs at least one pair in the language.
            std::ranges::nth_element(gaps, gaps.begin() + gaps.size() / 2);
            if (language.stem() == "ru") {
                // The soft sign and the exclamation mark must be farther apart than the median
                // pair of the Russian text.
                EXPECT_GT(faceGap(font, U'ь', U'!'), gaps[gaps.size() / 2]);
                // The outlines of the soft sign and the mark part, so that they do not make a yery, but by
                // a slit, not by a space.
                if (outlined) {
                    const double outlines =
                        font.glyph(U'ь').ink.distanceTo(font.glyph(U'!').ink, font.step(U'ь', U'!'), 100);
                    // This measures the whole ink with its outlines, not the faces. For a gap of 3
                    // the slit must be between 1.5 and 3 pixels.
                    EXPECT_GE(outlines, gap / 2);
                    EXPECT_LE(outlines, gap);
                }
            }
        }
    }
}

} // namespace
} // namespace bake
