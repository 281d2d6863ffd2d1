#pragma once

#include "display/Node.h"
#include "display/Texture.h"
#include "platform/Renderer.h"

namespace display {

/// What a node inherits from its ancestors when it is drawn.
struct Look {
    Matrix matrix; ///< to the frame's pixels
    Rect clip;     ///< in the frame's pixels
    double alpha = 1;
    BlendMode blendMode = BlendMode::normal;
    bool gray = false;

    Look clippedTo(const Rect& local) const;
    bool shows(const Rect& local) const { return matrix.apply(local).overlaps(clip); }
};

/// Turns nodes into few batches of quads. A quad joins an earlier batch of its kind when nothing drawn since
/// lies under it, so pictures and labels that alternate in the tree do not cost a draw call each.
class Painter {
public:
    /// Starts an empty frame. `density` is the real pixels for each of the frame's.
    void begin(Size frame, double density);

    /// The look of something that lies directly on the frame.
    Look root(const Matrix& matrix = {}) const { return {matrix, frame_}; }

    void paint(Node& node, const Look& parent);
    void fill(const Look& look, const Rect& area, Color color);
    void draw(const Look& look, const Texture& texture, Color tint = WHITE);
    void draw(const Look& look, const Page& page, const Rect& pixels, const Rect& area, Color tint);

    /// Real pixels for each unit of a node with that look.
    double density(const Look& look) const;

    /// Whether a picture made at one density still looks right at another.
    static bool suits(double made, double wanted) { return wanted <= made * 1.05 && wanted >= made * 0.7; }

    std::span<const platform::Batch> batches() const { return {batches_.data(), extents_.size()}; }

private:
    void addQuad(const Look& look, const platform::GpuTexture* texture, bool opaque, const Rect& area,
                 const Rect& uv, Color color);
    platform::Batch& batchFor(const platform::DrawState& state, const Rect& extent);

    Rect frame_;
    double density_ = 1;
    std::vector<platform::Batch>
        batches_; ///< those beyond `extents_` only keep their memory for later frames
    std::vector<Rect> extents_;
};

} // namespace display
