/*
 * Checks how animations are frozen at a time and how one drawing file becomes several pictures,
 * through variants, frames and slices. The first test compares attribute values only. The others
 * render what was loaded and look at pixels, at two pixels for each unit of the drawing.
 */
#include "BakeFixture.h"

#include "bake/Animation.h"
#include "bake/Drawing.h"

namespace bake {
namespace {

using DrawingTest = BakeFixture;

TEST(AnimationTest, GivesTheValueAtATime) {
    // The time is a fraction of the whole run. At 0.75 the values 0, 10 and 0 are half way through
    // their second span, which gives 5. With key times, 0.6 is half way from 0.2 to 1, so 10 and
    // 30 give 20. The spline eases by 3t² - 2t³: a quarter of the way gives 0.15625, and 32 times
    // that is 5. Colours blend by channel, so ff and 11 make 88. References cannot be blended and
    // stay at the first value.
    const struct {
        std::string animation;
        double time;
        std::string expected;
    } cases[] = {
        {"<animate attributeName='a' values='0;10;0'/>", 0.75, "5"},
        {"<animate attributeName='a' values='7'/>", 0.5, "7"},
        {"<animate attributeName='a' values='0; 10; 30' keyTimes='0;.2;1'/>", 0.6, "20"},
        {"<animate attributeName='a' values='0;32' calcMode='spline'/>", 0.25, "5"},
        {"<animate attributeName='a' values='none;inline' calcMode='discrete'/>", 0.5, "inline"},
        {"<animate attributeName='a' values='M5-2l.5.5z;M5 6l1.5 2.5z'/>", 0.5, "M5 2l1 1.5z"},
        {"<animate attributeName='a' values='#f00;#1120e0'/>", 0.5, "#881070"},
        {"<animate attributeName='a' values='url(#a1);url(#a9)'/>", 0.5, "url(#a1)"},
        {"<animateTransform attributeName='a' type='rotate' values='0 4 4;90 4 4'/>"
         "<animateTransform attributeName='a' type='scale' values='1;2'/>",
         0.5, "skewX(3) rotate(45 4 4) scale(1.5)"},
    };
    for (const auto& [animation, time, expected] : cases) {
        pugi::xml_document document;
        // The element starts with a transform of its own, which animateTransform must keep and add
        // to, while animate replaces it.
        ASSERT_TRUE(document.load_string(("<g a='skewX(3)'>" + animation + "</g>").c_str()));
        freezeAnimations(document, time);
        EXPECT_EQ(document.child("g").attribute("a").value(), expected) << animation;
    }
}

TEST_F(DrawingTest, VariantsAndFramesReachIntoNestedIncludes) {
    // This drawing and parts.svg include each other, and loading must still come to an end. Each
    // path is relative to the file it stands in.
    draw("common/deep/shape", R"(<include href="../parts.svg"/>
        <rect width="5" height="10" fill="{main}"><animate attributeName="x" values="0;10"/></rect>)");
    draw("common/parts", R"(<variant name="foreign"/><include href="deep/shape.svg"/>)");
    const auto drawings = loadDrawings(draw("board/bar", R"(<variant name="red_" main="#f00"/>
        <variant name="blue_" main="#00f"/><include href="../common/parts.svg"/>)",
                                            "data-frames='2'"));

    // Two variants by two frames. The variant named foreign belongs to an included file and must
    // not add any.
    ASSERT_EQ(drawings.size(), 4U);
    EXPECT_EQ(drawings[0].name, "red_01");
    // The two frames are taken at times 0 and 0.5. In the second, x is 5 units, so its ink starts
    // at pixel 10.
    EXPECT_EQ(drawings[0].render().inkBounds(), (Rect{0, 0, 10, 20}));
    EXPECT_EQ(drawings[3].name, "blue_02");
    EXPECT_EQ(drawings[3].render().inkBounds(), (Rect{10, 0, 10, 20}));
    // The pixel has alpha in its top byte and blue in its lowest, so this is the solid blue of the
    // second variant.
    EXPECT_EQ(drawings[3].render().at(15, 5), 0xff0000ff);
}

TEST_F(DrawingTest, SlicesFitTogetherEvenThroughABlur) {
    const std::string body =
        R"(<filter id="blur" y="-3" height="7"><feGaussianBlur stdDeviation="1"/></filter>
        <rect y="3" width="10" height="3" filter='url(#blur)'/>)";
    // The blurred bar covers rows 6 to 11 before it spreads, so it crosses the seam between the
    // slices at row 10.
    const Image whole = loadDrawings(draw("map/whole", body))[0].render();
    const auto slices = loadDrawings(draw("map/map", body, "data-slices='2' data-slice-order='up'"));

    ASSERT_EQ(slices.size(), 2U);
    EXPECT_EQ(slices[0].name, "map01");
    // With the order "up" the first slice is the lower half, so its top rows are rows 10 to 13 of
    // the whole. Along with the last rows of the other slice this compares four rows on each side
    // of the seam. A slice blurred without its neighbour's ink would differ there.
    EXPECT_EQ(slices[0].render().cropped({0, 0, 20, 4}), whole.cropped({0, 10, 20, 4}));
    EXPECT_EQ(slices[1].render().cropped({0, 6, 20, 4}), whole.cropped({0, 6, 20, 4}));
}

} // namespace
} // namespace bake
