#pragma once

#include "platform/Renderer.h"

namespace platform::desktop {

/// The renderer on OpenGL ES 2. A context must be current from its making to its end.
class GlRenderer : public Renderer {
public:
    /// The output starts out as the context's viewport.
    GlRenderer();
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
    std::unique_ptr<GpuTexture> compose(int width, int height, std::span<const Batch> batches) override;
    void drawFrame(int width, int height, std::span<const Batch> batches) override;
    int outputWidth() const override { return viewport_.width; }
    RenderStats stats() const override;

private:
    class Context;
    class Texture;

    std::shared_ptr<Context> context_;
    PixelRect viewport_;
    RenderStats lastFrame_;
};

} // namespace platform::desktop
