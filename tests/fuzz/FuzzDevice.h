#pragma once

#include "display/Runtime.h"
#include "support/Fakes.h"

#include <memory>

namespace fuzz {

/// A device without media, screen or connections, with the game's runtime on it, for the parsers whose
/// results go into the game's state.
class FuzzDevice {
public:
    explicit FuzzDevice(platform::Stores& stores);
    ~FuzzDevice();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::unique_ptr<display::Runtime> runtime_;
};

} // namespace fuzz
