#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace display {

/// A node that shows a picture composed once from other nodes, which may erase what lies under them.
/// It keeps those nodes, so the picture comes back after a lost context.
class RenderTexture : public Node {
public:
    /// Starts out transparent.
    explicit RenderTexture(Size size) : size_(size) {}

    /// Adds a node to the picture with its own position, alpha and blend mode. It must not change afterwards.
    void draw(std::shared_ptr<Node> node);

    Rect localBounds() const override;

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    void compose(double density);

    Size size_;
    std::vector<std::shared_ptr<Node>> nodes_;
    std::optional<Texture> picture_;
    double density_ = 0;
    int pagesRevision_ = 0;
};

} // namespace display
