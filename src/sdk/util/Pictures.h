#pragma once

#include "core/Display.h"

namespace harvelle {

/// The named picture, stretched over an area.
std::shared_ptr<Image> stretched(std::string_view name, Rect area);

class NineSlicer {
public:
    /// A picture of any size from one of nine equal cells: the corners stay as they are, the rest stretches.
    /// The size must leave room for the corners.
    static std::shared_ptr<Sprite> slice(const Texture& target, double w, double h);
};

} // namespace harvelle
