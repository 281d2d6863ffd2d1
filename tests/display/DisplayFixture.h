/*
 * Sets up a test device with a small screen, a Runtime on top of it and a shortcut to its stage,
 * so that a test can build a scene, step frames and check what happened. Callbacks from note()
 * append to one shared list, which keeps their order across listeners. addQuad() and
 * plainTexture() supply content without any file.
 */
#pragma once

#include "display/Image.h"
#include "display/Runtime.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace display {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A runtime on a screen of 200 x 100 pixels.
class DisplayFixture : public testing::Test {
protected:
    DisplayFixture() : device({.screen = {200, 100}}) {}

    /// Draws with the real renderer.
    explicit DisplayFixture(platform::desktop::GlOptions renderer)
        : device({.screen = {200, 100}, .drawn = true, .renderer = renderer}) {}

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            runtime.step();
    }

    Callback note(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }

    static Quad& addQuad(Sprite& parent, Rect area, Color color = WHITE) {
        Quad& quad = parent.add<Quad>(area.size(), color);
        quad.setPosition({area.x, area.y});
        return quad;
    }

    static Texture plainTexture(int width, int height, Color color = WHITE) {
        platform::Bitmap bitmap{width, height, {}};
        for (int pixel = 0; pixel < width * height; ++pixel) {
            // Bytes go in as red, green, blue and full alpha; the cast keeps the low eight bits,
            // so 0xFFFF00 gives FF, FF, 00, FF.
            for (const Color channel : {color >> 16, color >> 8, color, Color{0xFF}})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
        }
        return Texture::fromBitmap(std::move(bitmap));
    }

    // Must stay above runtime, which is built from it and, by the reverse order of destruction,
    // goes first; stage in turn refers into runtime.
    support::TestDevice device;
    Runtime runtime{device.device()};
    Stage& stage = runtime.stage();
    std::vector<std::string> notes;
};

} // namespace display
