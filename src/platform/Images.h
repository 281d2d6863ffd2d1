#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <string_view>

namespace platform {

class Images {
public:
    virtual ~Images() = default;

    /// Decodes the contents of a picture file; nothing if they are not a picture. Safe on any thread.
    virtual std::optional<Bitmap> decode(std::string_view file) const = 0;
};

} // namespace platform
