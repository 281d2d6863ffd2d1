#pragma once

#include "platform/Images.h"
#include "platform/Renderer.h"
#include "platform/Typefaces.h"

/// Graphics for runs that nobody looks at.
namespace platform {

/// Draws nothing, and counts what it would have drawn.
class NullRenderer : public Renderer {
public:
    std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap, Sampling) override {
        return std::make_unique<Texture>(textureBytes_, bitmap.width, bitmap.height);
    }

    std::unique_ptr<GpuTexture> reserve(int width, int height) override {
        return std::make_unique<Texture>(textureBytes_, width, height);
    }

    void uploadRows(GpuTexture&, const Bitmap&, int, int) override {}

    std::unique_ptr<GpuTexture> compose(int width, int height, std::span<const Batch>) override {
        return std::make_unique<Texture>(textureBytes_, width, height);
    }

    void drawFrame(int width, int, std::span<const Batch> batches) override {
        width_ = width;
        drawCalls_ = static_cast<int>(batches.size());
        quads_ = 0;
        for (const Batch& batch : batches)
            quads_ += static_cast<int>(batch.vertices.size() / 4);
    }

    int outputWidth() const override { return width_; }
    RenderStats stats() const override { return {drawCalls_, quads_, *textureBytes_}; }

private:
    struct Texture : GpuTexture {
        Texture(std::shared_ptr<std::size_t> counter, int width, int height)
            : total(std::move(counter)), bytes(std::size_t{4} * width * height) {
            *total += bytes;
        }
        ~Texture() override { *total -= bytes; }

        std::shared_ptr<std::size_t> total;
        std::size_t bytes;
    };

    std::shared_ptr<std::size_t> textureBytes_ = std::make_shared<std::size_t>(0);
    int width_ = 1280;
    int drawCalls_ = 0;
    int quads_ = 0;
};

/// Reads a PNG's size from its header and gives a bitmap without pixels, which only a NullRenderer takes.
class UndecodedImages : public Images {
public:
    std::optional<Bitmap> decode(std::string_view file) const override {
        if (file.size() < 24 || !file.starts_with("\x89PNG"))
            return std::nullopt;
        const auto sideAt = [file](std::size_t offset) {
            return static_cast<std::uint8_t>(file[offset + 2]) << 8 |
                   static_cast<std::uint8_t>(file[offset + 3]);
        };
        return Bitmap{sideAt(16), sideAt(20), {}};
    }
};

/// One invisible typeface whose characters are all half as wide as they are high.
class BlankTypefaces : public Typefaces {
public:
    Typeface& find(const std::string&, bool) override { return blank_; }

private:
    struct Blank : Typeface {
        double lineHeight() const override { return 1; }
        double ascent() const override { return 0.8; }
        double advance(char32_t) override { return 0.5; }
        void draw(char32_t, double, Bitmap&, double, double) override {}
    } blank_;
};

} // namespace platform
