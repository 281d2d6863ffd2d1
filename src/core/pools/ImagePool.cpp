/*
 * Hands out images of one texture from a stock filled in advance, and makes more one at a time, up
 * to a fixed limit, when the stock is empty.
 */
#include "core/pools/ImagePool.h"

#include "Assets.h"

namespace harvelle {
namespace {

constexpr int MIN_SIZE = 100;
constexpr int MAX_SIZE = 300;

} // namespace

ImagePool::ImagePool(std::string_view textureName) : texture_(Assets::getTexture(textureName)) {
    for (; size_ < MIN_SIZE; ++size_)
        list_.push_back(std::make_shared<Image>(texture_));
}

std::shared_ptr<Image> ImagePool::checkOut() {
    if (list_.empty()) {
        if (size_ == MAX_SIZE)
            return nullptr;
        ++size_;
        return std::make_shared<Image>(texture_);
    }
    std::shared_ptr<Image> image = std::move(list_.back());
    list_.pop_back();
    return image;
}

void ImagePool::checkIn(Image& image) {
    // The list takes its share first, so the image still has an owner when it leaves its parent.
    list_.push_back(share(image));
    image.setPosition({});
    image.removeFromParent();
}

} // namespace harvelle
