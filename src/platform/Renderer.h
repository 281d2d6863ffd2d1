#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <optional>
#include <span>

namespace platform {

/// Pixels that a renderer holds. After a lost context it is only good for destroying.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// Mipmaps are for pictures that are drawn at less than half their size.
enum class Sampling { linear, mipmapped };
enum class Blend { normal, none, erase };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A premultiplied colour. With an alpha of 0 it adds light.
struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Vertex {
    float x, y; ///< pixels from the top left corner
    float u, v;
    Rgba color;
};

struct DrawState {
    const GpuTexture* texture = nullptr; ///< null for plain colour
    Blend blend = Blend::normal;
    bool gray = false;
    std::optional<PixelRect> clip;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// Quads that are drawn in one call. Each has four vertices: top left, top right, bottom left, bottom right.
struct Batch {
    DrawState state;
    std::vector<Vertex> vertices;
};

struct RenderStats {
    int drawCalls = 0; ///< of the last frame
    int quads = 0;     ///< of the last frame
    std::size_t textureBytes = 0;
};

/// Draws textured quads.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap, Sampling sampling) = 0;
    /// Mipmapped, with the smaller levels that `mipmapsOf` made of the bitmap.
    virtual std::unique_ptr<GpuTexture> uploadMipmapped(const Bitmap& bitmap,
                                                        std::span<const Bitmap> mipmaps) {
        (void)mipmaps;
        return upload(bitmap, Sampling::mipmapped);
    }

    /// A texture without mipmaps whose pixels follow in bands of rows, so that a large picture can go up over
    /// several frames. Until they have, its contents are undefined.
    virtual std::unique_ptr<GpuTexture> reserve(int width, int height) = 0;
    /// Rows `top` to `top + rows` of the bitmap, which is as wide as the reserved texture.
    virtual void uploadRows(GpuTexture& texture, const Bitmap& bitmap, int top, int rows) = 0;

    /// A new texture that holds the batches, drawn over transparency.
    virtual std::unique_ptr<GpuTexture> compose(int width, int height, std::span<const Batch> batches) = 0;

    /// Draws the batches over black. The frame is stretched over the output, whatever the size of that.
    virtual void drawFrame(int width, int height, std::span<const Batch> batches) = 0;

    /// How many real pixels a frame is wide: more than the device says on a dense screen.
    virtual int outputWidth() const = 0;
    virtual RenderStats stats() const = 0;
};

} // namespace platform
