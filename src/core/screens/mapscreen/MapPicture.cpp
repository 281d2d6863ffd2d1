/*
 * Stacks the atlas slices upward from the origin, each scaled to the stage's width, and adds
 * mirrored copies to a child sprite that stays hidden until asked for.
 */
#include "core/screens/mapscreen/MapPicture.h"

#include "Assets.h"
#include "Constants.h"

namespace harvelle {

MapPicture::MapPicture() : margins_(add<Sprite>()) {
    const double width = Constants::STAGE_WIDTH;
    for (const Texture& slice : Assets::getAtlasTextures("map")) {
        const double scale = width / slice.width();
        height_ += slice.height() * scale;

        const auto addSlice = [&](Sprite& parent, double x, double direction) {
            Image& image = parent.add<Image>(slice);
            image.setScaleX(direction * scale);
            image.setScaleY(scale);
            image.setPosition({x, -height_});
        };
        addSlice(*this, 0, 1);
        // A negative scale draws to the left of x. On a stage 640 wide, the copy at 0 covers -640
        // to 0 and the one at 1280 covers 640 to 1280.
        addSlice(margins_, 0, -1);
        addSlice(margins_, 2 * width, -1);
    }
    setBlendMode(BlendMode::none);
    showMargins(false);
}

void MapPicture::showMargins(bool show) {
    margins_.setVisible(show);
}

Rect MapPicture::localBounds() const {
    return {0, -height_, static_cast<double>(Constants::STAGE_WIDTH), height_};
}

} // namespace harvelle
