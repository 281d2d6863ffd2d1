#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The rays that turn behind a reward, around the origin.
class RotatingLight : public BrisklaneSprite {
public:
    explicit RotatingLight(bool withBg = true);

    /// The size of the rays' picture, however they stand.
    Rect localBounds() const override;

private:
    Image& appleLight_;
};

} // namespace harvelle
