#pragma once

#include "core/Display.h"

namespace harvelle {

/// The map's painting, as wide as the stage. Its origin is its bottom left corner.
class MapPicture : public Sprite {
public:
    MapPicture();

    /// Continues the painting, mirrored, past both its sides: a swaying map uncovers a strip there.
    void showMargins(bool show);
    /// The painting without its margins.
    Rect localBounds() const override;

private:
    Sprite& margins_;
    double height_ = 0;
};

} // namespace harvelle
