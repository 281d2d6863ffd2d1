#pragma once

#include "core/Display.h"
#include "support/Singleton.h"

namespace harvelle {

/// A stack of images of one picture, for those that fly across the result boxes.
class ImagePool {
public:
    explicit ImagePool(std::string_view textureName);

    /// Null once 300 are out.
    std::shared_ptr<Image> checkOut();

    /// Takes the image off the display and back to the origin.
    void checkIn(Image& image);

private:
    Texture texture_;
    std::vector<std::shared_ptr<Image>> list_;
    int size_ = 0; ///< images made so far
};

struct ApplePool : ImagePool, support::Singleton<ApplePool> {
    ApplePool() : ImagePool("apple_big") {}
};

struct AppleCoinPool : ImagePool, support::Singleton<AppleCoinPool> {
    AppleCoinPool() : ImagePool("appleCoin") {}
};

} // namespace harvelle
