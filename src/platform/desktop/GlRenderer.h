#pragma once

#include "platform/Renderer.h"

namespace platform::desktop {

struct GlOptions {
    /// Asks the driver after every upload, picture and frame whether all went well, and throws
    /// std::runtime_error with the first error or incomplete framebuffer, saying what was being done. Each
    /// question is a round trip to the driver, so only the tests and the debug build ask; shaders are always
    /// checked.
    bool checked = false;

    /// Uploads every texture as a GPU takes it. Mesa's software renderer otherwise takes most of them by
    /// a faster path of its own.
    bool ordinaryUpload = false;
};

/// The renderer on OpenGL ES 2. A context must be current from its making to its end.
class GlRenderer : public Renderer {
public:
    /// The output starts out as the context's viewport.
    explicit GlRenderer(GlOptions options = {});
    ~GlRenderer() override;

    /// The part of the drawable that frames fill, from its bottom left corner. The rest is black.
    void setViewport(PixelRect viewport);

    /// The last frame, at the viewport's size. To be called before the buffers are swapped.
    Bitmap readBack() const;

    /// Waits until the driver has drawn all that it was given.
    void finish() const;

    /// Starts afresh in the context that is now current. Every earlier texture is void.
    void contextRecreated();

    std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap, Sampling sampling) override;
    /// Without them, `upload` makes the mipmaps itself, on this thread.
    std::unique_ptr<GpuTexture> uploadMipmapped(const Bitmap& bitmap,
                                                std::span<const Bitmap> mipmaps) override;
    std::unique_ptr<GpuTexture> reserve(int width, int height) override;
    void uploadRows(GpuTexture& texture, const Bitmap& bitmap, int top, int rows) override;
    std::unique_ptr<GpuTexture> compose(int width, int height, std::span<const Batch> batches) override;
    void drawFrame(int width, int height, std::span<const Batch> batches) override;
    int outputWidth() const override { return viewport_.width; }
    RenderStats stats() const override;

private:
    class Context;
    class Texture;

    GlOptions options_;
    std::shared_ptr<Context> context_;
    PixelRect viewport_;
    RenderStats lastFrame_;
};

} // namespace platform::desktop
