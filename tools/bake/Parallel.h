#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work(i)` for every i below `count`, on up to one thread a core. When all calls have ended, the
/// failure with the lowest i, if there is one, is thrown again.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
