#pragma once

#include "display/Texture.h"
#include "platform/Device.h"

#include <functional>

namespace display {

/// A picture file as a texture is made of it.
struct PageFile {
    std::string path;
    platform::Sampling sampling = platform::Sampling::linear;
    bool opaque = false;
    bool urgent = false; ///< is back before the first frame after a lost context
};

/// One texture of the renderer, which any number of pictures share.
class Page {
public:
    /// Pages made at run time keep within this many pixels.
    static constexpr double LONGEST_SIDE = 4096;

    Size size() const { return size_; }
    bool opaque() const { return file_.opaque; }

    /// Null from a lost context until the page is back.
    const platform::GpuTexture* texture() const { return texture_.get(); }

private:
    friend class Pages;

    Size size_;
    std::unique_ptr<platform::GpuTexture> texture_;
    PageFile file_;
    int rowsSent_ = 0; ///< of a page that goes up in bands
    std::optional<platform::Bitmap> kept_;
};

/// Makes pages, and brings them back after a lost context.
class Pages {
public:
    explicit Pages(platform::Device& device) : device_(device) {}

    /// Throws std::runtime_error with the path when there is no such picture. Safe on any thread.
    static platform::Bitmap decode(const platform::Device& device, const std::string& path);

    /// The smaller mipmaps of a picture whose file asks for them, made on any thread so that the upload need
    /// not make them; otherwise none.
    static std::vector<platform::Bitmap> mipmapsFor(const PageFile& file, const platform::Bitmap& decoded);

    /// Comes back from its file, so the decoded pixels need not be kept. `mipmaps` are those of `mipmapsFor`,
    /// or none, and then the renderer makes them.
    std::shared_ptr<Page> fromFile(PageFile file, const platform::Bitmap& decoded,
                                   std::span<const platform::Bitmap> mipmaps = {});

    /// The same in steps, for a picture that would hold up a frame. `uploadBand` sends the next rows, at
    /// least one, as far as `pixels` allows, takes what it sent off them, and returns false until the last
    /// row has gone; only then is the page to be drawn. Without mipmaps.
    std::shared_ptr<Page> reserve(PageFile file, const platform::Bitmap& decoded);
    bool uploadBand(Page& page, const platform::Bitmap& decoded, int& pixels);

    /// Comes back from the pixels, which it keeps.
    std::shared_ptr<Page> fromBitmap(platform::Bitmap bitmap);

    /// Does not come back: its maker watches `revision`.
    std::shared_ptr<Page> fromBatches(int width, int height, std::span<const platform::Batch> batches);

    /// Changes when the pages are lost and whenever one is back.
    int revision() const { return revision_; }

    /// `onRestored` is called in a later step, unless the context is lost again first.
    void restore(std::function<void()> onRestored);

private:
    struct Restoration;

    std::shared_ptr<Page> add(int width, int height);
    void upload(Page& page, const platform::Bitmap& bitmap, std::span<const platform::Bitmap> mipmaps = {});
    void restoreLater(const std::shared_ptr<Page>& page);

    platform::Device& device_;
    std::vector<std::weak_ptr<Page>> pages_;
    std::shared_ptr<Restoration> restoration_;
    int revision_ = 0;
};

} // namespace display
