#pragma once

#include "platform/Images.h"

#include <string>

namespace platform::desktop {

/// Decodes pictures with SDL2_image.
class SdlImages : public Images {
public:
    SdlImages();

    std::optional<Bitmap> decode(std::string_view file) const override;
};

/// Writes an opaque bitmap, such as a frame that was read back. Throws std::runtime_error when it cannot.
void savePng(const Bitmap& bitmap, const std::string& path);

} // namespace platform::desktop
