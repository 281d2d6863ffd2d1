#pragma once

#include <string>

namespace platform::desktop {

/// The shape of a page's tree of elements, as litehtml will build it.
struct TreeShape {
    int elements = 0;
    int depth = 0;
};

/// Reads the tree with the parser that litehtml uses. Throws std::runtime_error for a page with more elements
/// or a deeper nesting than any page needs: the page process bounds the engine's time and memory, and this
/// only spares it the work of a page that could not be shown anyway.
TreeShape measureTree(const std::string& html);

} // namespace platform::desktop
