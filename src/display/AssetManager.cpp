/*
 * Reads asset files into named textures, particles and sounds, and hands fonts to the runtime. The
 * work on a file has two halves: a Reading does the file access and decoding on any thread, and
 * the Intake it returns stores the result on the game's thread. A blocking load runs both halves
 * before it returns. A background load queues the intakes as arrivals, and a task on the runtime's
 * timers takes them in order, within an allowance of pixels that the uploads share. A name enters
 * the maps only once its picture has been uploaded whole.
 */
#include "display/AssetManager.h"

#include "display/BitmapFont.h"
#include "display/Pages.h"
#include "display/Runtime.h"
#include "display/Xml.h"

#include <algorithm>
#include <future>
#include <limits>
#include <utility>

namespace display {
namespace {

/// Pixels a unit, for a picture that no atlas describes.
constexpr double PLAIN_PICTURE_SCALE = 2;

/// A picture that arrives from a worker, sent to the renderer a band of rows a frame and only then named.
class BandedPage {
public:
    // Runs on a worker, so it only stores the file and the bitmap. The page is reserved at the
    // first band, on the game's thread.
    BandedPage(PageFile file, platform::Bitmap bitmap) : file_(std::move(file)), bitmap_(std::move(bitmap)) {}

    const platform::Bitmap& bitmap() const { return bitmap_; }

    /// Null until the last band has gone.
    std::shared_ptr<Page> sendBand(int& pixels) {
        // The page is kept between calls, so that each call goes on with the same upload. The
        // caller's pixel allowance is passed by reference and shared with the other uploads of the
        // frame.
        Pages& pages = Runtime::getInstance().pages();
        if (!page_)
            page_ = pages.reserve(file_, bitmap_);
        return pages.uploadBand(*page_, bitmap_, pixels) ? page_ : nullptr;
    }

private:
    PageFile file_;
    platform::Bitmap bitmap_;
    std::shared_ptr<Page> page_;
};

/// Ten megabytes a frame, about one of the map's pictures: the software renderer sends that much within a
/// frame.
constexpr int PIXELS_A_FRAME = 2'500'000;

/// A frame by the device's clock, to the millisecond below: the steps that catch up on a late picture come at
/// once, and must not each upload as much again.
constexpr std::chrono::milliseconds UPLOAD_SPACING = std::chrono::floor<std::chrono::milliseconds>(FRAME);

// Keeps the closing slash: maps/one.png gives maps/. Without a slash rfind returns npos, npos + 1
// wraps to 0, and the result is empty.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// The folder is cut off first, so that a dot in a folder's name cannot cut the name short.
std::string nameOf(const std::string& path) {
    return withoutExtension(path.substr(folderOf(path).size()));
}

/// Hands a file's text to `parse`, and adds the path to whatever that throws.
template <class Parse>
auto parseFile(const platform::Device& device, const std::string& path, Parse parse) {
    const auto text = device.files.read(path);
    if (!text)
        throw std::runtime_error(path + ": cannot be read");
    // Only a std::runtime_error gains the path; other exceptions pass through as they are. The
    // result must not hold views into the text, which is local to this call.
    try {
        return parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

// An atlas description before its page exists: the pictures get their page only when readAtlas's
// intake has sent the last band.
struct Atlas {
    std::string imagePath;
    bool opaque = false;
    std::vector<Texture::Source> pictures;
};

Atlas parseAtlas(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = parseXml(document, xml, "TextureAtlas");
    const double scale = root.attribute("scale").as_double(PLAIN_PICTURE_SCALE);
    // Written as a negation so that a NaN is refused too. The scale divides every size below.
    if (!(scale > 0))
        throw std::runtime_error("the scale is not above 0");

    Atlas atlas{root.attribute("imagePath").value(), root.attribute("opaque").as_bool()};
    for (const pugi::xml_node picture : root.children("SubTexture")) {
        const auto number = [&](const char* name, double otherwise = 0) {
            return picture.attribute(name).as_double(otherwise);
        };
        // A trimmed picture keeps its full frame as its size and is drawn at an offset inside it.
        // At scale 2, a width of 60 with frameWidth 80 and frameX -10 gives a size 40 wide, drawn
        // 30 wide from x = 5. Without frame attributes the picture fills its size.
        const Rect pixels{number("x"), number("y"), number("width"), number("height")};
        atlas.pictures.push_back({
            .name = picture.attribute("name").value(),
            .size = {number("frameWidth", pixels.width) / scale,
                     number("frameHeight", pixels.height) / scale},
            .drawn = {-number("frameX") / scale, -number("frameY") / scale, pixels.width / scale,
                      pixels.height / scale},
            .pixels = pixels,
        });
    }
    return atlas;
}

} // namespace

void AssetManager::loadNow(const std::string& folder) {
    // The files are read side by side, and taken in in their order.
    std::vector<std::future<Intake>> readings;
    // Should a file fail, its exception comes out of get below. The futures from std::async then
    // wait for their threads as they are destroyed, so no reading outlives this call.
    for (Reading& read : readingsOf(folder, true))
        readings.push_back(std::async(std::launch::async, std::move(read)));
    const int framesPixels = std::exchange(pixelsLeft_, std::numeric_limits<int>::max());
    for (std::future<Intake>& reading : readings) {
        // The allowance is renewed for each file because takeIn is called just once here, and has
        // to finish the whole upload in that call. The frame's own allowance is put back
        // afterwards.
        pixelsLeft_ = std::numeric_limits<int>::max();
        reading.get().takeIn(*this);
    }
    pixelsLeft_ = framesPixels;
}

void AssetManager::load(const std::vector<std::string>& folders, std::function<void(double)> onProgress) {
    // A job that reads nothing sees to it that empty folders reach 1 too.
    std::vector<Reading> readings{[] { return Intake{[](AssetManager&) { return true; }}; }};
    for (const std::string& folder : folders)
        std::ranges::move(readingsOf(folder, false), std::back_inserter(readings));

    // All jobs of one load share this counter. Three files and the empty job make a total of 4, so
    // the reports are 0.25, 0.5, 0.75 and 1.
    const auto report = std::make_shared<Callback>([onProgress = std::move(onProgress),
                                                    total = static_cast<double>(readings.size()),
                                                    done = 0]() mutable { onProgress(++done / total); });
    for (Reading& read : readings) {
        Runtime::getInstance().device().workers.run(
            [read = std::move(read), watched = std::weak_ptr(self_), report] {
                // The worker reads the file, and the function it returns queues the result. That
                // function checks the weak reference first, so a result that comes after the
                // manager has gone is dropped.
                return [intake = read(), watched, report]() mutable {
                    if (const auto self = watched.lock())
                        (*self)->arrivals_.push_back({std::move(intake), report});
                };
            });
    }
    // One task serves all loads; a second load while it is active only adds to the queue.
    if (!takingIn_.active())
        takingIn_ = everyAdvance(Runtime::getInstance().timers(), [this](Seconds) { takeInArrivals(); });
}

void AssetManager::takeInArrivals() {
    const std::chrono::milliseconds now = Runtime::getInstance().uptime();
    // The allowance is renewed at the first call, after UPLOAD_SPACING, and also when the clock
    // has gone backwards, which would otherwise hold uploads up until it caught up.
    if (!framesPixelsSince_ || now < *framesPixelsSince_ || now - *framesPixelsSince_ >= UPLOAD_SPACING) {
        framesPixelsSince_ = now;
        pixelsLeft_ = PIXELS_A_FRAME;
    }
    // Arrivals are taken strictly in order: an upload at the front with no allowance left holds
    // back even the sounds behind it. An intake that returns false stays at the front and goes on
    // in a later frame.
    while (!arrivals_.empty() && !(arrivals_.front().intake.uploads && pixelsLeft_ <= 0)) {
        if (!arrivals_.front().intake.takeIn(*this))
            return;
        // The entry leaves the queue before the callback runs, so a callback that throws does not
        // cause the same file to be taken in again.
        const std::shared_ptr<Callback> report = std::move(arrivals_.front().report);
        arrivals_.pop_front();
        (*report)();
    }
}

std::vector<AssetManager::Reading> AssetManager::readingsOf(const std::string& folder, bool urgent) {
    platform::Device& device = Runtime::getInstance().device();
    const std::vector<std::string> paths = device.files.list(folder);
    // A page picture beside its description, such as map.png beside map.xml, is loaded through the
    // description and not as a picture of its own. The binary search needs the listed paths to be
    // in sorted order.
    const auto isDescribed = [&](const std::string& picture) {
        const std::string stem = withoutExtension(picture);
        return std::ranges::binary_search(paths, stem + ".xml") ||
               std::ranges::binary_search(paths, stem + ".fnt");
    };

    std::vector<Reading> readings;
    // Each reading copies its path, because the list is gone by the time a worker runs it.
    for (const std::string& path : paths) {
        if (path.ends_with(".xml"))
            readings.emplace_back([&device, path, urgent] { return readAtlas(device, path, urgent); });
        else if (path.ends_with(".png") && !isDescribed(path))
            readings.emplace_back([&device, path, urgent] { return readPicture(device, path, urgent); });
        else if (path.ends_with(".fnt"))
            readings.emplace_back([&device, path, urgent] { return readFont(device, path, urgent); });
        else if (path.ends_with(".pex"))
            readings.emplace_back([&device, path] { return readParticles(device, path); });
        else if (path.ends_with(".ogg"))
            readings.emplace_back([&device, path] { return readSound(device, path); });
    }
    return readings;
}

AssetManager::Intake AssetManager::readAtlas(platform::Device& device, const std::string& path, bool urgent) {
    Atlas atlas = parseFile(device, path, parseAtlas);
    const PageFile file{.path = folderOf(path) + atlas.imagePath, .opaque = atlas.opaque, .urgent = urgent};
    // The banded page is held by a shared pointer because a std::function may be copied: the
    // copies then share one bitmap and one upload's progress.
    return {[pictures = std::move(atlas.pictures),
             banded =
                 std::make_shared<BandedPage>(file, Pages::decode(device, file.path))](AssetManager& assets) {
                const auto page = banded->sendBand(assets.pixelsLeft_);
                if (!page)
                    return false;
                // Copies each source, since the captured list is const, and gives the copy its
                // page. A name that is already known is replaced.
                for (Texture::Source picture : pictures) {
                    picture.page = page;
                    assets.textures_.insert_or_assign(picture.name, Texture(picture));
                }
                return true;
            },
            true};
}

AssetManager::Intake AssetManager::readPicture(platform::Device& device, const std::string& path,
                                               bool urgent) {
    return {[path, banded = std::make_shared<BandedPage>(PageFile{.path = path, .urgent = urgent},
                                                         Pages::decode(device, path))](AssetManager& assets) {
                const auto page = banded->sendBand(assets.pixelsLeft_);
                if (!page)
                    return false;
                const platform::Bitmap& bitmap = banded->bitmap();
                // A plain picture of 256 by 128 pixels measures 128 by 64 units.
                const Size size{bitmap.width / PLAIN_PICTURE_SCALE, bitmap.height / PLAIN_PICTURE_SCALE};
                assets.textures_.insert_or_assign(nameOf(path), Texture::fromPage(page, size, nameOf(path)));
                return true;
            },
            true};
}

AssetManager::Intake AssetManager::readFont(platform::Device& device, const std::string& path, bool urgent) {
    const auto font =
        parseFile(device, path, [](std::string_view xml) { return std::make_shared<BitmapFont>(xml); });
    const PageFile file{.path = folderOf(path) + font->pageFile(),
                        .sampling =
                            font->mipmapped() ? platform::Sampling::mipmapped : platform::Sampling::linear,
                        .urgent = urgent};
    // Decoding and mipmaps are done here, in the reading, so that the game's thread is left with
    // the upload alone.
    platform::Bitmap bitmap = Pages::decode(device, file.path);
    std::vector<platform::Bitmap> mipmaps = Pages::mipmapsFor(file, bitmap);
    return {[font, file, bitmap = std::move(bitmap), mipmaps = std::move(mipmaps)](AssetManager& assets) {
                // A font page goes up whole: it waits for a frame with room for it, and one larger than a
                // frame's allowance goes alone.
                const int pixels = bitmap.width * bitmap.height;
                // With 600,000 pixels left, a page of 1,000,000 waits. A page of 3,000,000 goes
                // when the allowance is still full and leaves it at -500,000, which stops further
                // uploads until it is renewed.
                if (pixels > assets.pixelsLeft_ && assets.pixelsLeft_ < PIXELS_A_FRAME)
                    return false;
                assets.pixelsLeft_ -= pixels;
                Runtime& runtime = Runtime::getInstance();
                // The page is set before the font is registered, because painting dereferences it
                // without a check.
                font->setPage(runtime.pages().fromFile(file, bitmap, mipmaps));
                runtime.addFont(font);
                return true;
            },
            true};
}

AssetManager::Intake AssetManager::readParticles(platform::Device& device, const std::string& path) {
    // The captures are evaluated during the reading, so parsing and its errors happen there, and
    // the intake only stores the result.
    return {
        [name = nameOf(path), config = parseFile(device, path, ParticleConfig::parse)](AssetManager& assets) {
            assets.particles_[name] = config;
            return true;
        }};
}

AssetManager::Intake AssetManager::readSound(platform::Device& device, const std::string& path) {
    const auto sound = device.audio.load(path);
    if (!sound)
        throw std::runtime_error(path + ": not a sound");
    return {[name = nameOf(path), sound](AssetManager& assets) {
        assets.sounds_[name] = sound;
        return true;
    }};
}

// The pointer stays valid while other names are added or removed, as std::map does not move its
// entries. It dangles once this name is forgotten, and loading the name again changes the texture
// it points to.
const Texture* AssetManager::findTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : &found->second;
}

const ParticleConfig* AssetManager::findParticles(std::string_view name) const {
    const auto found = particles_.find(name);
    return found == particles_.end() ? nullptr : &found->second;
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    // Names with a common prefix are neighbours in the map, so the walk starts at the first and
    // stops at the first other name. The order is that of text: run_10 comes before run_2. An
    // empty prefix returns all textures.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it)
        textures.push_back(it->second);
    return textures;
}

} // namespace display
