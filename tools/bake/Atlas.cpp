#include "Atlas.h"

#include "Drawing.h"
#include "Packer.h"
#include "Parallel.h"
#include "Xml.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr int PADDING = 2;

struct Picture {
    std::string name;
    Size frame; ///< Before trimming.
    Rect kept;  ///< The part of the frame that is stored.
};

/// Pixels on a page. Frames of an animation that look alike share them.
struct Sprite {
    Image image;
    std::vector<Picture> pictures;
};

struct AtlasPage {
    std::string name;
    double scale = 0;
    Size size;
    int padding = 0;
    std::vector<std::pair<Sprite, Rect>> sprites; ///< Each with its place, padding not included.
};

/// The game loads all of textures/2x in one go; these atlases it needs before that, or only on demand.
fs::path folderOf(const std::string& atlas) {
    const bool standsAlone = atlas == "loading" || atlas == "kit" || atlas == "icon";
    return fs::path("textures") / (standsAlone ? atlas : "2x");
}

void addTrimmed(std::vector<Sprite>& sprites, const Drawing& drawing, const Image& image) {
    const Picture picture{drawing.name, image.size(), image.trimmedBounds()};
    if (std::max(picture.kept.width, picture.kept.height) + 2 * PADDING > MAX_PAGE_SIDE)
        throw SourceError(drawing.source, "larger than a page; use data-scale or data-slices");
    Image trimmed = image.cropped(picture.kept);
    if (const auto twin = std::ranges::find(sprites, trimmed, &Sprite::image); twin != sprites.end())
        twin->pictures.push_back(picture);
    else
        sprites.push_back({std::move(trimmed), {picture}});
}

AtlasPage pageOfItsOwn(const Drawing& drawing, Image image) {
    const Size size = image.size();
    const Rect whole{0, 0, size.width, size.height};
    return {
        drawing.name, drawing.scale, size, 0, {{{std::move(image), {{drawing.name, size, whole}}}, whole}}};
}

void addPackedPages(std::vector<AtlasPage>& pages, std::vector<Sprite> sprites, double scale) {
    std::vector<Size> sizes;
    for (const Sprite& sprite : sprites)
        sizes.push_back({sprite.image.width() + 2 * PADDING, sprite.image.height() + 2 * PADDING});
    for (const Page& packed : pack(sizes)) {
        AtlasPage& page = pages.emplace_back(AtlasPage{{}, scale, packed.size, PADDING, {}});
        for (const auto& [index, place] : packed.places)
            page.sprites.emplace_back(std::move(sprites[index]),
                                      Rect{place.x + PADDING, place.y + PADDING, place.width - 2 * PADDING,
                                           place.height - 2 * PADDING});
    }
}

std::vector<AtlasPage> layOut(const std::string& atlas, const std::vector<Drawing>& drawings) {
    auto images = renderAll(drawings);
    std::vector<AtlasPage> slices;
    std::map<double, std::vector<Sprite>, std::greater<>> spritesByScale;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (drawings[i].slices > 1)
            slices.push_back(pageOfItsOwn(drawings[i], std::move(images[i])));
        else
            addTrimmed(spritesByScale[drawings[i].scale], drawings[i], images[i]);
    }

    std::vector<AtlasPage> pages;
    for (auto& [scale, sprites] : spritesByScale)
        addPackedPages(pages, std::move(sprites), scale);
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].name = i == 0 ? atlas : fmt::format("{}-{}", atlas, i + 1);
    std::ranges::move(slices, std::back_inserter(pages));
    return pages;
}

void describe(pugi::xml_node element, const Picture& picture, const Rect& place) {
    element.append_attribute("name") = picture.name.c_str();
    element.append_attribute("x") = place.x;
    element.append_attribute("y") = place.y;
    element.append_attribute("width") = place.width;
    element.append_attribute("height") = place.height;
    if (picture.frame == Size{place.width, place.height})
        return;
    element.append_attribute("frameX") = -picture.kept.x;
    element.append_attribute("frameY") = -picture.kept.y;
    element.append_attribute("frameWidth") = picture.frame.width;
    element.append_attribute("frameHeight") = picture.frame.height;
}

void write(const AtlasPage& page, const fs::path& folder) {
    pugi::xml_document document;
    auto root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (page.name + ".png").c_str();
    root.append_attribute("scale") = fmt::to_string(page.scale).c_str();

    Image image(page.size.width, page.size.height);
    for (const auto& [sprite, place] : page.sprites) {
        image.paste(sprite.image, place.x, place.y, page.padding);
        for (const Picture& picture : sprite.pictures)
            describe(root.append_child("SubTexture"), picture, place);
    }
    if (image.isOpaque())
        root.append_attribute("opaque") = true;
    image.save(folder / (page.name + ".png"));
    writeFile(folder / (page.name + ".xml"), toText(document));
}

Paths bakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const fs::path& output) {
    const auto pages = layOut(atlas, drawings);
    parallelFor(pages.size(), [&](std::size_t i) { write(pages[i], output / folderOf(atlas)); });
    Paths written;
    for (const AtlasPage& page : pages)
        for (const char* extension : {".png", ".xml"})
            written.push_back(folderOf(atlas) / (page.name + extension));
    return written;
}

} // namespace

Jobs atlasJobs(const fs::path& pictures) {
    Jobs jobs;
    std::map<std::string, fs::path> sourceByName;
    for (const fs::path& folder : foldersIn(pictures)) {
        const std::string atlas = folder.filename();
        if (atlas == "common")
            continue;
        auto drawings = loadDrawings(filesIn(folder, ".svg"));
        Fingerprint inputs;
        for (const Drawing& drawing : drawings) {
            if (const auto [first, isNew] = sourceByName.emplace(drawing.name, drawing.source); !isNew)
                throw SourceError(drawing.source, fmt::format("the name {} is taken by {}", drawing.name,
                                                              first->second.string()));
            inputs.add(drawing.name).add(drawing.svg);
        }
        jobs.push_back({"pictures/" + atlas, inputs, std::bind_front(bakeAtlas, atlas, std::move(drawings))});
    }
    return jobs;
}

} // namespace bake
