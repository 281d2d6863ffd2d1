/*
 * Turns a tree of nodes into quads and gathers these into batches. `paint` folds a node's matrix,
 * alpha, blend mode and gray into its parent's look and lets the node paint itself, which leads
 * through `fill` or `draw` to `addQuad`. `extents_` runs parallel to the used front of `batches_`
 * and its size is the number of batches in the frame, so `begin` has to come first.
 */
#include "display/Painter.h"

#include "display/Pages.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// Anything fainter rounds to nothing.
constexpr double FAINTEST_ALPHA = 0.5 / 255;
constexpr std::size_t BATCHES_SEARCHED = 16;

// Adding is expressed by an alpha of 0: under premultiplied blending the colour is then added and
// nothing beneath is dimmed. 0xFF8000 at alpha 0.5 becomes 128, 64, 0 with alpha 128, or with
// alpha 0 when adding.
platform::Rgba premultiplied(Color color, const Look& look) {
    const auto channel = [&](Color value) {
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * look.alpha));
    };
    return {channel(color >> 16), channel(color >> 8), channel(color),
            channel(look.blendMode == BlendMode::add ? 0 : 0xFF)};
}

platform::Blend blendOf(const Look& look, bool opaque) {
    if (look.blendMode == BlendMode::erase)
        return platform::Blend::erase;
    // Blending is dropped only at full alpha, as a fainter quad must let through what lies
    // beneath. Adding ends up as normal, so such quads can share a batch with normal ones.
    const bool covers = look.blendMode == BlendMode::none || (look.blendMode == BlendMode::normal && opaque);
    return covers && look.alpha == 1 ? platform::Blend::none : platform::Blend::normal;
}

platform::PixelRect toPixels(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges and not the size, so that areas sharing an edge still meet: x 10.4 and
    // width 5.2 reach from 10 to 16, a width of 6, where the width rounded alone would be 5.
    return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x),
            whole(rect.bottom()) - whole(rect.y)};
}

} // namespace

Look Look::clippedTo(const Rect& local) const {
    Look clipped = *this;
    clipped.clip = clip.intersected(matrix.apply(local));
    return clipped;
}

void Painter::begin(Size frame, double density) {
    frame_ = {0, 0, frame.width, frame.height};
    density_ = density;
    extents_.clear();
}

void Painter::paint(Node& node, const Look& parent) {
    const double alpha = parent.alpha * node.alpha_;
    if (!node.visible_ || alpha < FAINTEST_ALPHA)
        return;
    node.paintOn(*this, {node.transform().then(parent.matrix), parent.clip, alpha,
                         node.blendMode_ == BlendMode::normal ? parent.blendMode : node.blendMode_,
                         parent.gray || node.filter_ == Filter::gray});
}

void Painter::fill(const Look& look, const Rect& area, Color color) {
    addQuad(look, nullptr, true, area, {}, color);
}

void Painter::draw(const Look& look, const Texture& texture, Color tint) {
    const Texture::Source& source = texture.source();
    if (source.page)
        draw(look, *source.page, source.pixels, source.drawn, tint);
}

void Painter::draw(const Look& look, const Page& page, const Rect& pixels, const Rect& area, Color tint) {
    if (!page.texture())
        return;
    const auto [width, height] = page.size();
    addQuad(look, page.texture(), page.opaque(), area,
            {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height}, tint);
}

double Painter::density(const Look& look) const {
    const Matrix& matrix = look.matrix;
    // These are the lengths of the transformed unit axes. The larger one counts, so that a
    // stretched picture is fine enough in both directions.
    return density_ * std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

void Painter::addQuad(const Look& look, const platform::GpuTexture* texture, bool opaque, const Rect& area,
                      const Rect& uv, Color color) {
    const Rect extent = look.matrix.apply(area);
    if (extent.empty() || !extent.overlaps(look.clip))
        return;

    platform::DrawState state{texture, blendOf(look, opaque), look.gray};
    if (look.clip != frame_)
        state.clip = toPixels(look.clip);
    const platform::Rgba rgba = premultiplied(color, look);
    auto& vertices = batchFor(state, extent).vertices;
    for (const Anchor corner : {Anchor::topLeft, Anchor::topRight, Anchor::bottomLeft, Anchor::bottomRight}) {
        const Point position = look.matrix.apply(area.at(corner));
        const Point texel = uv.at(corner);
        vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y),
                            static_cast<float>(texel.x), static_cast<float>(texel.y), rgba});
    }
}

platform::Batch& Painter::batchFor(const platform::DrawState& state, const Rect& extent) {
    const std::size_t count = extents_.size();
    for (std::size_t back = 1; back <= std::min(count, BATCHES_SEARCHED); ++back) {
        const std::size_t index = count - back;
        // Tested before the overlap, since a quad appended to this batch is still drawn after all
        // that the batch holds.
        if (batches_[index].state == state) {
            extents_[index] = extents_[index].united(extent);
            return batches_[index];
        }
        // Further back the quad would be drawn beneath something it must cover. The extent is one
        // box around a whole batch, so the search may stop early but not too late.
        if (extents_[index].overlaps(extent))
            break;
    }

    extents_.push_back(extent);
    // May move the batches, so a reference returned earlier must not be used after this.
    if (batches_.size() == count)
        batches_.emplace_back();
    platform::Batch& batch = batches_[count];
    batch.state = state;
    batch.vertices.clear();
    return batch;
}

} // namespace display
