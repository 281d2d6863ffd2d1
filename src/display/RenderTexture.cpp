/*
 * Composes its nodes into one page of pixels and shows that page until it no longer fits. `draw`
 * only collects nodes and drops the picture; `paintOn` decides whether `compose` must run again.
 */
#include "display/RenderTexture.h"

#include "display/Pages.h"
#include "display/Painter.h"
#include "display/Runtime.h"

#include <algorithm>
#include <cmath>

namespace display {

void RenderTexture::draw(std::shared_ptr<Node> node) {
    nodes_.push_back(std::move(node));
    picture_.reset();
}

Rect RenderTexture::localBounds() const {
    return {0, 0, size_.width, size_.height};
}

void RenderTexture::paintOn(Painter& painter, const Look& look) {
    if (localBounds().empty() || !look.shows(localBounds()))
        return;
    // Capped so that the longer side stays within a page: 8192 units allow at most 0.5. The capped
    // value is also compared below, so a large picture is not composed anew in each frame.
    const double density =
        std::min(painter.density(look), Page::LONGEST_SIDE / std::max(size_.width, size_.height));
    // A changed revision may mean that a page used by the nodes is back, so the picture is made
    // again then too.
    if (!picture_ || pagesRevision_ != Runtime::getInstance().pages().revision() ||
        !Painter::suits(density_, density))
        compose(density);
    painter.draw(look, *picture_);
}

void RenderTexture::compose(double density) {
    const Size pixels{std::max(std::round(size_.width * density), 1.0),
                      std::max(std::round(size_.height * density), 1.0)};
    Painter painter;
    painter.begin(pixels, 1);
    // Scales by the rounded pixels and not by `density`, so that the nodes fill the page exactly:
    // 33 units at 1.3 make 43 pixels and a scale of 43/33.
    for (const auto& node : nodes_)
        painter.paint(*node, painter.root({pixels.width / size_.width, 0, 0, pixels.height / size_.height}));

    Pages& pages = Runtime::getInstance().pages();
    picture_ = Texture::fromPage(
        pages.fromBatches(static_cast<int>(pixels.width), static_cast<int>(pixels.height), painter.batches()),
        size_);
    density_ = density;
    pagesRevision_ = pages.revision();
}

} // namespace display
