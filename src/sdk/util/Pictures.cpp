/*
 * Builds pictures that fill a given area, from one texture as a whole or from its nine cells, each
 * stretched on its own.
 */
#include "sdk/util/Pictures.h"

#include "Assets.h"

#include <array>

namespace harvelle {
namespace {

std::shared_ptr<Image> stretched(Texture texture, Rect area) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setWidth(area.width);
    image->setHeight(area.height);
    image->setPosition(area.at(Anchor::topLeft));
    return image;
}

} // namespace

std::shared_ptr<Image> stretched(std::string_view name, Rect area) {
    return stretched(Assets::getTexture(name), area);
}

std::shared_ptr<Sprite> NineSlicer::slice(const Texture& target, double w, double h) {
    const double cw = target.width() / 3;
    const double ch = target.height() / 3;
    // These are the edges of the columns. A texture 60 wide drawn 200 wide gives 0, 20, 180 and
    // 200: the outer columns keep their 20, and the middle one grows to 160. A width below 40
    // would make the middle negative.
    const std::array xs{0.0, cw, w - cw, w};
    const std::array ys{0.0, ch, h - ch, h};
    auto picture = std::make_shared<Sprite>();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            picture->addChild(stretched(target.region({column * cw, row * ch, cw, ch}), area));
        }
    }
    return picture;
}

} // namespace harvelle
