/*
 * Bakes small media folders from end to end and checks the files, the names of the jobs that ran
 * and the error texts. Pictures are drawn on ten units and baked at two pixels a unit, so a full
 * one is 20 pixels wide, and the positions below follow from that. Several tests bake more than
 * once in the same folder, because what the earlier run left behind is part of what they check.
 */
#include "BakeFixture.h"

#include "bake/Xml.h"

#include <array>
#include <png.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using BakeryTest = BakeFixture;
using Rgba = std::array<png_byte, 4>;

const std::string square = "<rect width='10' height='10' fill='#0f0'/>";

// Reads the whole file anew for each pixel. A position beyond the last pixel makes at() throw,
// which fails the test instead of reading stray memory.
Rgba pixelOf(const fs::path& file, int x, int y) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, file.c_str()));
    png.format = PNG_FORMAT_RGBA;
    std::vector<Rgba> pixels(std::size_t{png.width} * png.height);
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    return pixels.at(y * png.width + x);
}

// The dot is trimmed, the tile has its edges repeated outwards, and the empty picture keeps its
// size.
TEST_F(BakeryTest, AtlasTellsWhereEachTrimmedOrExtrudedPictureIs) {
    draw("board/tile", square);
    draw("board/dot", "<rect x='3' y='5' width='2' height='1' fill='#f00' opacity='0.2'/>");
    draw("board/nothing", "", "data-empty='true'");
    bake();
    const auto page = output / "textures/2x/board.png";
    const auto atlas = loadXml(output / "textures/2x/board.xml");
    const auto number = [&](const char* picture, const char* attribute) {
        return required(atlas.child("TextureAtlas").find_child_by_attribute("name", picture), attribute)
            .as_int();
    };

    // The frame is the untrimmed picture, and frameX is zero or negative, so the sum is where its
    // left edge would be on the page. The dot starts at 3 and 5 units, that is at pixel 6 and 10
    // of the frame, and an opacity of 0.2 gives an alpha of 51. The pixels just left of it and
    // above it must be clear.
    const int frameLeft = number("dot", "x") + number("dot", "frameX");
    const int frameTop = number("dot", "y") + number("dot", "frameY");
    EXPECT_EQ(pixelOf(page, frameLeft + 6, frameTop + 10), (Rgba{255, 0, 0, 51}));
    EXPECT_EQ(pixelOf(page, frameLeft + 5, frameTop + 10)[3], 0);
    EXPECT_EQ(pixelOf(page, frameLeft + 6, frameTop + 9)[3], 0);
    EXPECT_LT(number("dot", "width"), 10);
    EXPECT_EQ(number("nothing", "frameWidth"), 20);
    // The tile fills rows 0 to 19 of its picture, so this pixel lies two to the left and two below
    // its last row. It is green only if the edges are repeated that far, even round the corner.
    EXPECT_EQ(pixelOf(page, number("tile", "x") - 2, number("tile", "y") + 21), (Rgba{0, 255, 0, 255}));
    EXPECT_FALSE(atlas.child("TextureAtlas").attribute("opaque"));
}

TEST_F(BakeryTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    draw("common/shared", square);
    // The board uses a drawing from another folder, so a change there has to bake the board again,
    // although no file of its own has changed.
    draw("board/tile", "<include href='../common/shared.svg'/>");
    draw("loading/logo", square);
    const auto level = write("levels/1.xml", "<level/>");
    bake();
    EXPECT_THAT(bake(), IsEmpty());

    draw("common/shared", "<circle r='5'/>");
    EXPECT_THAT(bake(), ElementsAre("pictures/board"));

    // The sources are as before. The missing output alone must bring the job back.
    ASSERT_TRUE(fs::remove(output / "textures/loading/loading.png"));
    EXPECT_THAT(bake(), ElementsAre("pictures/loading"));

    // The renamed level makes its job run again and takes the old output away. The removed board
    // has no job left to run, yet its atlas must go too.
    fs::rename(level, level.parent_path() / "2.xml");
    fs::remove_all(sources / "pictures/board");
    EXPECT_THAT(bake(), ElementsAre("levels"));
    EXPECT_THAT(filesIn(output), ElementsAre(output / "levels/2.xml", output / "textures/loading/loading.png",
                                             output / "textures/loading/loading.xml"));

    // A new version of the baker makes old results stale even if no source has changed.
    EXPECT_THAT(tryBake("2").baked, testing::Contains("pictures/loading"));
}

// Each body is paired with a part of the message it must cause. The variant named tile is refused
// because the sound drawing on the board already has that name. The rectangle at x = 20 lies
// outside the ten units, so nothing of it is seen.
TEST_F(BakeryTest, ABrokenDrawingFailsByNameUntilItIsMended) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g>", "line 1"},
        {"<rect x='20' width='5' height='5'/>", "is empty"},
        {"<include href='gone.svg'/>", "gone.svg"},
        {"<rect width='5' height='5' fill='{main}'/>", "{main}"},
        {"<variant name='tile'/>" + square, "board/tile.svg"},
        {"<g><animate attributeName='x' values='1 2;3'/></g>", "count of numbers"},
        {"<g><animate attributeName='x' values='1;2' keyTimes='0'/></g>", "key time"},
        {"<filter><feDropShadow/></filter>" + square, "feDropShadow"},
    };
    draw("board/tile", square);
    for (const auto& [body, problem] : cases) {
        draw("ui/broken", body);
        // The second attempt has the same sources, and must report the error again instead of
        // taking the job as done.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(tryBake().errors,
                        ElementsAre(AllOf(HasSubstr("ui/broken.svg: "), HasSubstr(problem))));
    }
    draw("ui/broken", square);
    // The board does not run here: it was baked and recorded during the failing attempts.
    EXPECT_THAT(bake(), ElementsAre("pictures/ui"));
}

TEST_F(BakeryTest, FontStandsOnItsBaselineAndRefusesWhatItCannotDraw) {
    const auto style = [&](const std::string& typeface) {
        write("fonts/Plain.xml",
              "<font typeface='" + typeface + R"(' size="40" em="36" line-height="44" base="34">
            <coat spread="2" colour="#ff0000"/></font>)");
    };
    style("Comfortaa:bold");
    write("fonts/characters.txt", "Tlo\nЖ\n");
    bake();
    const auto font = loadXml(output / "fonts/Plain.fnt");
    const auto number = [&](const char* path) { return font.select_node(path).attribute().as_int(); };
    // Character 1046 is the Ж, which stands flat on the baseline. The base of 34 and the coat's
    // spread of 2 put its lower edge near 37, give or take one pixel.
    EXPECT_NEAR(number("//char[@id=1046]/@yoffset") + number("//char[@id=1046]/@height"), 34 + 2 + 1, 1);
    // The space is not in the list of characters, yet it must have a width.
    EXPECT_GT(number("//char[@id=32]/@xadvance"), 0);
    // T and o are drawn closer together than their advances alone would put them.
    EXPECT_LT(number("//kerning[@first=84][@second=111]/@amount"), 0);
    // The stem of the T runs down the middle of its picture, so 15 rows below the top the coat
    // must be solid red.
    const int middleOfT = number("//char[@id=84]/@x") + number("//char[@id=84]/@width") / 2;
    EXPECT_EQ(pixelOf(output / "fonts/Plain.png", middleOfT, number("//char[@id=84]/@y") + 15),
              (Rgba{255, 0, 0, 255}));

    write("fonts/characters.txt", "中");
    EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr("Plain.xml: the typeface lacks U+4E2D")));
    style("No Such Face");
    EXPECT_THAT(tryBake().errors, ElementsAre(HasSubstr("not installed")));
}

} // namespace
} // namespace bake
