#pragma once

#include "Image.h"

#include <map>

namespace bake {

/// The side of the largest texture that the game asks of a device.
constexpr int MAX_PAGE_SIDE = 4096;

struct Page {
    Size size;
    std::map<std::size_t, Rect> places; ///< By index into the packed sizes.
};

/// Places every size once, without overlap, on as few and as small pages as it finds. A page exceeds half of
/// `MAX_PAGE_SIDE` only if a smaller page does not hold all that is left. Throws for a size that fits none.
std::vector<Page> pack(const std::vector<Size>& sizes);

} // namespace bake
