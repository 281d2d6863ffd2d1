#pragma once

#include <memory>
#include <type_traits>

namespace platform::desktop {

/// Owns an object that a C library made, and frees it with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

} // namespace platform::desktop
