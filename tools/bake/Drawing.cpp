/*
 * Turns SVG sources into pictures in two stages. Loading merges includes, takes out the variants,
 * fills a copy of the document for each and freezes that at each frame, which leaves a list of
 * self-contained Drawings. Rendering then needs nothing but the Drawing itself, so pictures can be
 * drawn in parallel. Failures on either path pass through blaming(), which puts the source's name
 * in front.
 */
#include "Drawing.h"

#include "Animation.h"
#include "Parallel.h"
#include "Xml.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <regex>
#include <set>

namespace bake {
namespace {

/// Pixels drawn beyond a slice's cut edges, so that a blur continues across the cut.
constexpr int SLICE_OVERLAP = 64;

// Replaces each include element by the children of the file it names, depth first, with paths
// relative to the file that holds the element. `included` is shared by the whole recursion: a file
// is merged the first time only, and later mentions just vanish, which also ends cycles. Paths are
// made canonical so that two spellings of one file count as the same. Variants at the top of an
// included file are left behind.
void resolveIncludes(pugi::xml_node root, const fs::path& file, std::set<fs::path>& included) {
    for (const auto& found : root.select_nodes(".//include")) {
        const auto include = found.node();
        auto parent = include.parent();
        const fs::path target = fs::weakly_canonical(file.parent_path() / required(include, "href").value());
        if (included.insert(target).second) {
            const auto document = loadXml(target);
            resolveIncludes(document.document_element(), target, included);
            for (const auto child : document.document_element().children())
                if (std::string_view(child.name()) != "variant")
                    parent.insert_copy_before(child, include);
        }
        parent.remove_child(include);
    }
}

// Moves finished text to `filled` and searches only the rest, so a brace inside a filled-in value
// is not expanded again. With x="5", "M{x} 0" becomes "M5 0". Braces round anything but a plain
// name, such as "{ fill: red }" in a style sheet, stay as they are.
std::string fillPlaceholders(std::string text, pugi::xml_node variant) {
    static const std::regex PLACEHOLDER(R"(\{([A-Za-z_][-\w]*)\})");
    std::string filled;
    for (std::smatch match;
         text.find('{') != std::string::npos && std::regex_search(text, match, PLACEHOLDER);) {
        const auto value = variant.attribute(match.str(1).c_str());
        if (!value)
            throw std::runtime_error(fmt::format("variant '{}' gives no value for {}",
                                                 variant.attribute("name").value(), match.str()));
        filled += match.prefix().str() + value.value();
        text = match.suffix().str();
    }
    return filled + text;
}

void applyVariant(pugi::xml_node node, pugi::xml_node variant) {
    node.set_value(fillPlaceholders(node.value(), variant).c_str());
    for (auto attribute : node.attributes())
        attribute = fillPlaceholders(attribute.value(), variant).c_str();
    for (const auto child : node.children())
        applyVariant(child, variant);
}

// Works on a copy, as the caller freezes the same document again for the next frame.
std::string frozenAt(const pugi::xml_document& document, double time) {
    pugi::xml_document frame;
    frame.reset(document);
    freezeAnimations(frame.document_element(), time);
    return toText(frame, pugi::format_raw);
}

// Expects a document whose variant is already filled in, since size, scale and counts are read
// from its attributes and may themselves come from placeholders.
void addFramesAndSlices(std::vector<Drawing>& drawings, const pugi::xml_document& document,
                        const std::string& name, const fs::path& source) {
    const auto root = document.document_element();
    Drawing drawing;
    drawing.source = source;
    drawing.width = required(root, "width").as_double();
    drawing.height = required(root, "height").as_double();
    drawing.scale = root.attribute("data-scale").as_double(drawing.scale);
    drawing.slices = root.attribute("data-slices").as_int(1);
    drawing.mayBeEmpty = root.attribute("data-empty").as_bool();
    const int frames = root.attribute("data-frames").as_int(1);
    // Also catches counts that are not numbers, which as_int() reads as 0.
    if (drawing.width <= 0 || drawing.height <= 0 || drawing.scale <= 0 || drawing.slices < 1 || frames < 1)
        throw std::runtime_error("size, scale, frames and slices must be positive");
    // The viewBox ties stage units to the viewport that render() passes, so the picture grows with
    // the scale.
    if (!root.attribute("viewBox"))
        ensureAttribute(root, "viewBox") = fmt::format("0 0 {} {}", drawing.width, drawing.height).c_str();

    const bool numbered = root.attribute("data-frames") || root.attribute("data-slices");
    const bool upwards = std::string_view(root.attribute("data-slice-order").value()) == "up";
    for (int frame = 0; frame < frames; ++frame) {
        drawing.frame = frame;
        // Time is a fraction of the whole loop and never reaches 1: four frames are taken at 0,
        // 0.25, 0.5 and 0.75.
        drawing.svg = frozenAt(document, static_cast<double>(frame) / frames);
        for (int i = 0; i < drawing.slices; ++i) {
            // Numbers run on through slices and then frames, from 01: with 3 slices, the first
            // picture of frame 1 is 1 * 3 + 0 + 1 = 04. Slice order "up" changes only which band
            // gets which number, so the bottom band comes first.
            drawing.name = numbered ? fmt::format("{}{:02}", name, frame * drawing.slices + i + 1) : name;
            drawing.slice = upwards ? drawing.slices - 1 - i : i;
            drawings.push_back(drawing);
        }
    }
}

void paintSvg(Image& image, const std::string& svg, const RsvgRectangle& viewport) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), Canvas(image), &viewport, &error)) {
        // The message belongs to `error`, so it is copied before g_clear_error() frees it.
        const std::string problem = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(problem);
    }
}

} // namespace

Image Drawing::render() const {
    return blaming(source, [&] {
        const int columns = static_cast<int>(std::lround(width * scale));
        // Rounds one slice, not the whole, so that all slices are equally high and meet without a
        // gap. A height of 100 at scale 2 in 3 slices gives 67 rows each, and the whole is drawn
        // 201 high.
        const int rows = static_cast<int>(std::lround(height * scale / slices));
        const int overlap = slices > 1 ? SLICE_OVERLAP : 0;
        Image padded(columns, rows + 2 * overlap);
        // Shifts the whole SVG so that the wanted band starts at row `overlap`: for slice 1 of 67
        // rows the top lies at 64 - 67 = -3. The crop then removes the overlap.
        paintSvg(padded, svg, {0, 1.0 * (overlap - slice * rows), 1.0 * columns, 1.0 * rows * slices});
        Image image = padded.cropped({0, overlap, columns, rows});
        if (!mayBeEmpty && image.inkBounds().width == 0)
            throw std::runtime_error(fmt::format("the picture {} is empty", name));
        return image;
    });
}

std::vector<Drawing> loadDrawings(const fs::path& source) {
    return blaming(source, [&] {
        const auto document = loadXml(source);
        auto root = document.document_element();
        std::set included{fs::weakly_canonical(source)};
        resolveIncludes(root, source, included);
        // Checked after the includes are merged, so that it finds the filter in those files too.
        if (root.select_node(".//feDropShadow"))
            throw std::runtime_error("librsvg drops shapes that use feDropShadow");

        pugi::xml_document variants;
        // Variants are moved out before any copy is made, so they are neither drawn nor searched
        // for placeholders.
        while (const auto variant = root.child("variant")) {
            variants.append_copy(variant);
            root.remove_child(variant);
        }
        // A source without variants gives one named after the file. It has no other attributes, so
        // any placeholder except {name} throws.
        if (!variants.first_child())
            variants.append_child("variant").append_attribute("name") = source.stem().c_str();

        std::vector<Drawing> drawings;
        for (const auto variant : variants.children()) {
            // Filling overwrites the placeholders, so each variant starts from a fresh copy.
            pugi::xml_document chosen;
            chosen.reset(document);
            applyVariant(chosen.document_element(), variant);
            addFramesAndSlices(drawings, chosen, required(variant, "name").value(), source);
        }
        return drawings;
    });
}

std::vector<Drawing> loadDrawings(const Paths& sources) {
    std::vector<std::vector<Drawing>> bySource(sources.size());
    // Each call writes only its own slot, which needs no lock and keeps the order of the sources.
    parallelFor(sources.size(), [&](std::size_t i) { bySource[i] = loadDrawings(sources[i]); });
    std::vector<Drawing> all;
    for (auto& drawings : bySource)
        std::ranges::move(drawings, std::back_inserter(all));
    return all;
}

std::vector<Image> renderAll(const std::vector<Drawing>& drawings) {
    std::vector<Image> images(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) { images[i] = drawings[i].render(); });
    return images;
}

} // namespace bake
