/*
 * Makes renderer textures from files, bitmaps or batches, and makes them again after a lost
 * context. `add` registers a page weakly, so callers own the pages and `restore` walks those still
 * alive. Decoding can run on a worker, while uploads, `revision_` and the job count wait for the
 * function that the worker's job returns. A newer `restore` replaces `restoration_`, and the jobs
 * of the older one then find their weak pointer expired and do nothing.
 */
#include "display/Pages.h"

#include <algorithm>
#include <stdexcept>

namespace display {

struct Pages::Restoration {
    std::function<void()> onRestored;
    int jobsLeft = 1;

    void finishJob() {
        if (--jobsLeft == 0)
            onRestored();
    }
};

platform::Bitmap Pages::decode(const platform::Device& device, const std::string& path) {
    const auto file = device.files.read(path);
    auto bitmap = file ? device.images.decode(*file) : std::nullopt;
    if (!bitmap)
        throw std::runtime_error(path + ": missing or not a picture");
    // `*bitmap` is an lvalue, so without the move the pixels would be copied.
    return std::move(*bitmap);
}

std::shared_ptr<Page> Pages::add(int width, int height) {
    // Drops the entries of pages that nobody holds any more, or the list would grow with each page
    // made.
    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
    auto page = std::make_shared<Page>();
    page->size_ = {static_cast<double>(width), static_cast<double>(height)};
    pages_.push_back(page);
    return page;
}

std::vector<platform::Bitmap> Pages::mipmapsFor(const PageFile& file, const platform::Bitmap& decoded) {
    if (file.sampling != platform::Sampling::mipmapped)
        return {};
    return platform::mipmapsOf(decoded);
}

void Pages::upload(Page& page, const platform::Bitmap& bitmap, std::span<const platform::Bitmap> mipmaps) {
    page.texture_ = page.file_.sampling == platform::Sampling::mipmapped && !mipmaps.empty()
                        ? device_.renderer.uploadMipmapped(bitmap, mipmaps)
                        : device_.renderer.upload(bitmap, page.file_.sampling);
}

std::shared_ptr<Page> Pages::fromFile(PageFile file, const platform::Bitmap& decoded,
                                      std::span<const platform::Bitmap> mipmaps) {
    auto page = add(decoded.width, decoded.height);
    // Must come before the upload, which reads the sampling from `file_`.
    page->file_ = std::move(file);
    upload(*page, decoded, mipmaps);
    return page;
}

std::shared_ptr<Page> Pages::reserve(PageFile file, const platform::Bitmap& decoded) {
    auto page = add(decoded.width, decoded.height);
    page->file_ = std::move(file);
    page->texture_ = device_.renderer.reserve(decoded.width, decoded.height);
    return page;
}

// With a width of 1000 and 2500 pixels allowed, two rows go and 500 remain; the next call still
// sends one row and leaves -500.
bool Pages::uploadBand(Page& page, const platform::Bitmap& decoded, int& pixels) {
    // Keeps the division below defined for a bitmap without width.
    const int width = std::max(1, decoded.width);
    const int rows = std::min(std::max(1, pixels / width), decoded.height - page.rowsSent_);
    // A lost context brings the whole page back from its file.
    if (page.texture_ && rows > 0)
        device_.renderer.uploadRows(*page.texture_, decoded, page.rowsSent_, rows);
    page.rowsSent_ += rows;
    pixels -= rows * width;
    return page.rowsSent_ >= decoded.height;
}

std::shared_ptr<Page> Pages::fromBitmap(platform::Bitmap bitmap) {
    auto page = add(bitmap.width, bitmap.height);
    upload(*page, bitmap);
    page->kept_ = std::move(bitmap);
    return page;
}

std::shared_ptr<Page> Pages::fromBatches(int width, int height, std::span<const platform::Batch> batches) {
    auto page = add(width, height);
    page->texture_ = device_.renderer.compose(width, height, batches);
    return page;
}

// Kept pixels and urgent files are uploaded before this returns, other files follow through
// workers, and a page with neither stays without a texture. With two files to read later
// `jobsLeft` reaches 3, and the third `finishJob` reports the end.
void Pages::restore(std::function<void()> onRestored) {
    ++revision_;
    restoration_ = std::make_shared<Restoration>(Restoration{std::move(onRestored)});
    for (const auto& watched : pages_) {
        const auto page = watched.lock();
        if (!page)
            continue;
        page->texture_.reset();
        if (page->kept_)
            upload(*page, *page->kept_);
        else if (page->file_.urgent)
            upload(*page, decode(device_, page->file_.path));
        else if (!page->file_.path.empty())
            restoreLater(page);
    }

    // One job more, so that the end is reported in the same way when no file had to be read.
    device_.workers.run([watched = std::weak_ptr(restoration_)] {
        return [watched] {
            if (const auto restoration = watched.lock())
                restoration->finishJob();
        };
    });
}

void Pages::restoreLater(const std::shared_ptr<Page>& page) {
    ++restoration_->jobsLeft;
    // The page is held weakly, so that a pending read does not keep it alive. `device` is captured
    // apart, so the decoding needs no `this`.
    device_.workers.run([this, &device = device_, file = page->file_, watchedPage = std::weak_ptr(page),
                         watched = std::weak_ptr(restoration_)] {
        platform::Bitmap bitmap = decode(device, file.path);
        std::vector<platform::Bitmap> mipmaps = mipmapsFor(file, bitmap);
        return [this, watchedPage, watched, bitmap = std::move(bitmap), mipmaps = std::move(mipmaps)] {
            // Comes before any use of `this`, which owns the restoration. The lock also keeps it
            // alive while its own callback runs, even if that starts a new restoration.
            const auto restoration = watched.lock();
            if (!restoration)
                return;
            if (const auto lost = watchedPage.lock())
                upload(*lost, bitmap, mipmaps);
            ++revision_;
            // Counts for a page dropped meanwhile too, or the end would never be reported.
            restoration->finishJob();
        };
    });
}

} // namespace display
