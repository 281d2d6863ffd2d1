/*
 * Draws scenes with the real OpenGL renderer, compares single pixels, whole frames and counters
 * with values worked out by hand, and checks the errors that are reported. Each pixel() call
 * renders the stage anew, so a test can change a sprite and look again, and draw counts read
 * afterwards belong to that last frame. Files that a test needs are written to a temporary folder,
 * which the device searches for media, and must be there before assets loads them. Each test runs
 * once for each Upload.
 */
#include "display/AssetManager.h"
#include "display/DisplayFixture.h"
#include "display/RenderTexture.h"
#include "display/TextField.h"
#include "platform/desktop/GlChecks.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlImages.h"
#include "support/TemporaryFolder.h"

namespace display {
namespace {

constexpr Color BLACK = 0, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

MATCHER_P(IsColor, expected, "") {
    *result_listener << "which is 0x" << std::hex << arg;
    // Blending rounds, so each channel may be off by 2: 0x4E passes for 0x4C, 0x4F does not. The
    // casts to int let the difference go below zero.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               2;
    });
}

/// The software renderer takes most textures by a path of its own; every GPU takes the ordinary one.
struct Upload {
    const char* name;
    bool ordinary;
};

// GoogleTest finds this through the namespace of Upload and prints the name for a failed case.
void PrintTo(const Upload& upload, std::ostream* out) {
    *out << upload.name;
}

/// Draws with the real renderer, which stops at the first error of the driver, and reads the pixels back.
class Drawing : public DisplayFixture, public testing::WithParamInterface<Upload> {
protected:
    Drawing() : DisplayFixture({.checked = true, .ordinaryUpload = GetParam().ordinary}) {
        // The temporary folder exists by now, since members are built before this body runs; art
        // must be made before a test saves pictures into it.
        device.files.mediaFolders = {media.path()};
        std::filesystem::create_directory(media.path() / "art");
    }

    platform::Bitmap frame() {
        runtime.draw();
        return device.glRenderer().readBack();
    }

    Color pixel(int x, int y) {
        const platform::Bitmap bitmap = frame();
        const std::uint8_t* rgba = bitmap.at(x, y);
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }

    /// A page of 80 x 40 pixels: red on the left, half-transparent green on the right. "leaf" is the right
    /// half, trimmed from a picture of 40 x 40 units where it lies at (10, 20).
    void writeAtlas() {
        auto page = platform::Bitmap::transparent(80, 40);
        for (int y = 0; y < page.height; ++y) {
            for (int x = 0; x < page.width; ++x)
                std::ranges::copy(x < 40 ? std::array{255, 0, 0, 255} : std::array{0, 255, 0, 128},
                                  page.at(x, y));
        }
        platform::desktop::savePng(page, media.path() / "art/page.png");
        media.write("art/page.xml", R"(<TextureAtlas imagePath="page.png" scale="2">
            <SubTexture name="both" x="0" y="0" width="80" height="40"/>
            <SubTexture name="leaf" x="40" y="0" width="40" height="40"
                        frameX="-20" frameY="-40" frameWidth="80" frameHeight="80"/></TextureAtlas>)");
    }

    /// A blue sheet over the left half of the screen, with a hole at its top left.
    void addSheetWithHole() {
        auto& sheet = stage.add<RenderTexture>(Size{100, 100});
        sheet.draw(std::make_shared<Quad>(Size{100, 100}, BLUE));
        // Only its alpha counts when erasing, so the white never shows.
        const auto hole = std::make_shared<Image>(plainTexture(30, 30));
        hole->setBlendMode(BlendMode::erase);
        sheet.draw(hole);
    }

    support::TemporaryFolder media;
    AssetManager assets;
};

TEST_P(Drawing, AlphaTintBlendModesAndTheGreyFilterAreInherited) {
    addQuad(stage, {0, 0, 200, 100}, BLUE);
    auto& group = stage.add<Sprite>();
    // Yellow tinted with magenta keeps the one channel they share: red.
    group.add<Image>(plainTexture(50, 50, 0xFFFF00)).setColor(0xFF00FF);
    EXPECT_THAT(pixel(10, 10), IsColor(RED));
    group.setFilter(Filter::gray);
    // Red weighs about 0.3 in the grey: 0.3 x 255 is about 76, or 0x4C.
    EXPECT_THAT(pixel(10, 10), IsColor(0x4C4C4C));
    EXPECT_THAT(pixel(10, 90), IsColor(BLUE));
    group.setFilter(Filter::none);
    group.setAlpha(0.5);
    EXPECT_THAT(pixel(10, 10), IsColor(0x800080));
    group.setBlendMode(BlendMode::add);
    // The group is still at half alpha: half of the red is added, and the blue beneath stays
    // whole.
    EXPECT_THAT(pixel(10, 10), IsColor(0x8000FF));
}

TEST_P(Drawing, ErasingCutsOnlyTheRenderTexture) {
    addQuad(stage, {0, 0, 200, 100}, RED);
    addSheetWithHole();
    // Red from below, not black: the hole goes through the sheet and spares what the screen
    // already holds.
    EXPECT_THAT(pixel(10, 10), IsColor(RED));
    EXPECT_THAT(pixel(10, 90), IsColor(BLUE));
}

TEST_P(Drawing, ClipRectanglesNestAndFollowTheViewport) {
    auto& outer = stage.add<Sprite>();
    outer.setPosition({20, 10});
    outer.setClipRect(Rect{0, 0, 60, 30});
    auto& inner = outer.add<Sprite>();
    // Starts 20 to the right within the outer clip, so on the screen the two share 40 to 80 across
    // and 10 to 40 down.
    inner.setClipRect(Rect{20, -50, 200, 200});
    addQuad(inner, {-50, -50, 300, 300}, RED);

    for (const int shrink : {1, 2}) {
        SCOPED_TRACE(shrink);
        // The second pass halves the view and moves it to (30, 20). Pixels are read relative to
        // the view, so the left edge is expected at 20, not 50.
        device.glRenderer().setViewport({30 * (shrink - 1), 20 * (shrink - 1), 200 / shrink, 100 / shrink});
        const int left = 40 / shrink, top = 10 / shrink, right = 80 / shrink, bottom = 40 / shrink;
        EXPECT_THAT(pixel(left, top), IsColor(RED));
        // Right and bottom edges are exclusive: at full size, column 79 is inside and 80 outside.
        EXPECT_THAT(pixel(right - 1, bottom - 1), IsColor(RED));
        for (const auto& [x, y] : {std::pair{left - 1, top}, {left, top - 1}, {right, top}, {left, bottom}})
            EXPECT_THAT(pixel(x, y), IsColor(BLACK)) << x << ", " << y;
    }
}

TEST_P(Drawing, BatchesMergeWithoutChangingWhatLiesOnTop) {
    const Texture red = plainTexture(20, 20, RED);
    const Texture green = plainTexture(10, 10, GREEN);
    for (int column = 0; column < 20; ++column) {
        stage.add<Image>(red).setX(column * 20);
        stage.add<Image>(green).setX(column * 20);
    }
    // A fully transparent picture must add neither a quad nor a draw call to the counts below.
    stage.add<Image>(red).setAlpha(0);
    EXPECT_THAT(pixel(185, 5), IsColor(GREEN));
    // One call for the red squares and one for the green, though they were added in turn: no green
    // square touches the red one of the next column.
    EXPECT_EQ(device.glRenderer().stats().drawCalls, 2);
    // Ten of the 20 columns fit on a screen 200 wide; the others start at 200 or beyond and are
    // left out.
    EXPECT_EQ(device.glRenderer().stats().quads, 20);

    // This one must not join the earlier red batch, or the first green square would cover it.
    stage.add<Image>(red);
    EXPECT_THAT(pixel(5, 5), IsColor(RED));
}

TEST_P(Drawing, ALargeSlantedPictureKeepsItsPlaceAmongUprightOnes) {
    const Texture square = plainTexture(60, 60);
    stage.add<Image>(square).setColor(RED);
    Image& slanted = stage.add<Image>(square);
    slanted.setColor(GREEN);
    slanted.setPosition({60, 0});
    // Turned, the green square reaches (50, 40) over the red one and (75, 40) under the blue one,
    // so its place in the order shows at both.
    slanted.setRotation(0.8);
    Image& top = stage.add<Image>(square);
    top.setColor(BLUE);
    top.setX(70);
    EXPECT_THAT(pixel(10, 10), IsColor(RED));
    EXPECT_THAT(pixel(50, 40), IsColor(GREEN));
    EXPECT_THAT(pixel(75, 40), IsColor(BLUE));
    EXPECT_EQ(device.glRenderer().stats().quads, 3);
}

TEST_P(Drawing, AtlasPicturesKeepTheirMarginAndTheirAlpha) {
    writeAtlas();
    assets.loadNow("media/art");
    Image& leaf = stage.add<Image>(*assets.findTexture("leaf"));
    EXPECT_EQ(leaf.localBounds(), (Rect{0, 0, 40, 40}));
    // Green of alpha 128 over black; the visible part starts at (10, 20), and the next two checks
    // lie just outside it.
    EXPECT_THAT(pixel(12, 22), IsColor(0x008000));
    EXPECT_THAT(pixel(8, 22), IsColor(BLACK));
    EXPECT_THAT(pixel(12, 18), IsColor(BLACK));

    // Cuts units 15 to 30 out of a picture 40 wide whose red ends at 20: 5 units of red, then 10
    // of green, then nothing.
    leaf.setTexture(assets.findTexture("both")->region({15, 0, 15, 20}));
    EXPECT_THAT(pixel(2, 5), IsColor(RED));
    EXPECT_THAT(pixel(8, 5), IsColor(0x008000));
    EXPECT_THAT(pixel(16, 5), IsColor(BLACK));
}

TEST_P(Drawing, TextShowsInABitmapFontAsSoonAsThatIsLoaded) {
    stage.add<TextField>(Size{200, 100}, "I",
                         TextStyle{.font = "Blocks", .size = 80, .color = 0xFFFF00, .bold = true});
    EXPECT_THAT(pixel(100, 50), IsColor(0xFFFF00)) << "the stem of a system typeface's I";
    EXPECT_THAT(pixel(70, 50), IsColor(BLACK));

    writeAtlas();
    // Character 73 is I. A glyph 40 wide in a font of size 40 doubles at size 80, so, centred on
    // 200, it covers 60 to 140.
    media.write("art/Blocks.fnt", R"(<font><info face="Blocks" size="40"/><common lineHeight="40"/>
        <pages><page file="page.png"/></pages>
        <chars><char id="73" x="0" y="0" width="40" height="40" xadvance="40"/></chars></font>)");
    assets.loadNow("media/art");
    EXPECT_THAT(pixel(70, 50), IsColor(RED));
    EXPECT_THAT(pixel(55, 50), IsColor(BLACK));
}

TEST_P(Drawing, EverythingComesBackAfterALostContext) {
    writeAtlas();
    std::vector<double> progress;
    assets.load({"media/art"}, [&](double share) { progress.push_back(share); });
    step(2);
    ASSERT_THAT(progress, ElementsAre(testing::Gt(0), 1.0));

    addSheetWithHole();
    stage.add<Image>(*assets.findTexture("leaf")).setX(100);
    stage.add<RenderTexture>(Size{50, 50}).draw(std::make_shared<Image>(*assets.findTexture("both")));
    stage.add<TextField>(Size{200, 100}, "Farm", TextStyle{.size = 30});
    stage.on(CONTEXT_CREATED, note("created"));
    stage.on(TEXTURES_RESTORED, note("restored"));
    const platform::Bitmap before = frame();
    const std::size_t bytes = device.glRenderer().stats().textureBytes;

    // The second loss comes before the first reload has ended, so TEXTURES_RESTORED is expected
    // once for two new contexts.
    for (int loss = 0; loss < 2; ++loss) {
        device.loseContext();
        runtime.contextRecreated();
        EXPECT_FALSE(frame().pixels == before.pixels);
    }
    step(2);
    EXPECT_THAT(notes, ElementsAre("created", "created", "restored"));
    EXPECT_TRUE(frame().pixels == before.pixels);
    // Equal bytes show that the reload neither lost a texture nor counted one twice.
    EXPECT_EQ(device.glRenderer().stats().textureBytes, bytes);
}

// Red rows over blue ones, which only a second band brings.
TEST_P(Drawing, APictureThatGoesUpInBandsIsWholeOnceItIsNamed) {
    auto picture = platform::Bitmap::transparent(4096, 700);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            std::ranges::copy(y < 610 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255},
                              picture.at(x, y));
    }
    platform::desktop::savePng(picture, media.path() / "art/wide.png");
    assets.load({"media/art"}, [](double) {});
    // Stops at the first frame that knows the name; had the name come before the last band, the
    // check for blue would fail.
    for (int frame = 0; frame < 3 && !assets.findTexture("wide"); ++frame) {
        device.clock.advance(FRAME);
        step();
    }
    ASSERT_TRUE(assets.findTexture("wide"));
    // At two pixels a unit the picture is 2048 wide and 350 high. Scaled to 200 wide it is about
    // 34 high, with the blue starting near 30.
    stage.add<Image>(*assets.findTexture("wide")).setScale(200.0 / 2048);
    EXPECT_THAT(pixel(100, 10), IsColor(RED));
    EXPECT_THAT(pixel(100, 32), IsColor(BLUE));
}

TEST_P(Drawing, ABrokenFileIsReportedByName) {
    for (const std::string name : {"bad.xml", "bad.png", "bad.fnt", "bad.pex"}) {
        const auto file = media.write("art/" + name, "<other/>");
        EXPECT_THAT([&] { assets.loadNow("media/art"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
        // Otherwise the next round could stop at this file and report its name instead.
        std::filesystem::remove(file);
    }
}

TEST_P(Drawing, ATextureThatTheDriverRefusesIsReportedAndLeavesNothingBehind) {
    platform::desktop::GlRenderer& renderer = device.glRenderer();
    const std::size_t bytes = renderer.stats().textureBytes;
    EXPECT_THAT([&] { renderer.upload(platform::Bitmap::transparent(40000, 1), platform::Sampling::linear); },
                testing::ThrowsMessage<std::runtime_error>(
                    "OpenGL ES reports GL_INVALID_VALUE while uploading a texture of 40000 x 1 pixels"));
    EXPECT_EQ(renderer.stats().textureBytes, bytes);
    addQuad(stage, {0, 0, 200, 100}, RED);
    EXPECT_THAT(pixel(10, 10), IsColor(RED)) << "the renderer goes on";
}

// Stripes a pixel wide, on a page of odd sides: drawn at an eighth of its size it shows their mean, from
// mipmaps that reach down to a single pixel, whether the renderer makes them or they were made ahead.
TEST_P(Drawing, AMipmappedPageShrinksToTheMeanOfItsPixels) {
    platform::Bitmap page{63, 33, {}};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x)
            std::ranges::copy(x % 2 == 0 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                         : std::array<std::uint8_t, 4>{0, 0, 255, 255},
                              std::back_inserter(page.pixels));
    }
    platform::desktop::GlRenderer& renderer = device.glRenderer();
    const std::vector<platform::Bitmap> ahead = platform::mipmapsOf(page);
    for (const auto& texture :
         {renderer.upload(page, platform::Sampling::mipmapped), renderer.uploadMipmapped(page, ahead)}) {
        constexpr platform::Rgba WHITE_LIGHT{255, 255, 255, 255};
        // Corners go top left, top right, bottom left, bottom right, each with place, texture
        // coordinates and colour; white leaves the texture's colour as it is.
        const platform::Batch shrunk{.state = {.texture = texture.get()},
                                     .vertices = {{0, 0, 0, 0, WHITE_LIGHT},
                                                  {8, 0, 1, 0, WHITE_LIGHT},
                                                  {0, 4, 0, 1, WHITE_LIGHT},
                                                  {8, 4, 1, 1, WHITE_LIGHT}}};
        renderer.drawFrame(200, 100, std::span(&shrunk, 1));
        const platform::Bitmap drawn = renderer.readBack();
        const std::uint8_t* rgba = drawn.at(4, 2);
        EXPECT_THAT(rgba[0] << 16 | rgba[1] << 8 | rgba[2], IsColor(0x800080));
    }
}

TEST_P(Drawing, AnIncompleteFramebufferIsReportedAndTheScreenIsBoundAgain) {
    EXPECT_THAT(
        [&] { device.glRenderer().compose(0, 0, {}); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
            "the framebuffer for a picture of 0 x 0 pixels is incomplete: GL_FRAMEBUFFER_INCOMPLETE")));
    // Drawn to see that later frames reach the screen again rather than the failed framebuffer.
    addQuad(stage, {0, 0, 200, 100}, RED);
    EXPECT_THAT(pixel(10, 10), IsColor(RED));
}

TEST_P(Drawing, AShaderThatTheDriverRefusesIsNamedWithItsReasons) {
    using platform::desktop::gl::linkProgram;
    constexpr const char* VERTEX =
        "attribute vec2 position; void main() { gl_Position = vec4(position, 0, 1); }";
    // The first shader uses a name it never declares, which fails to compile. The second declares
    // it as a varying that the vertex shader does not write, which shows only on linking.
    const struct {
        const char* fragment;
        std::string expected;
    } cases[] = {
        {"void main() { gl_FragColor = colour; }",
         "the graphics driver cannot compile the fragment shader for the test: "},
        {"precision mediump float; varying vec4 colour; void main() { gl_FragColor = colour; }",
         "the graphics driver cannot link the shaders for the test: "},
    };
    for (const auto& [fragment, expected] : cases) {
        try {
            linkProgram("the test", {{GL_VERTEX_SHADER, VERTEX}, {GL_FRAGMENT_SHADER, fragment}},
                        {"position"});
            ADD_FAILURE() << fragment << " is accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, testing::StartsWith(expected));
            EXPECT_GT(message.size(), expected.size() + 5) << "the driver's reasons are missing";
            EXPECT_THAT(message, testing::HasSubstr("colour"));
        }
    }
}

// The empty prefix and the name function give test names such as
// Drawing.ErasingCutsOnlyTheRenderTexture/SoftwareUpload; GoogleTest accepts only letters, digits
// and underscores in the part after the slash.
INSTANTIATE_TEST_SUITE_P(, Drawing,
                         testing::Values(Upload{"SoftwareUpload", false}, Upload{"OrdinaryUpload", true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace display
