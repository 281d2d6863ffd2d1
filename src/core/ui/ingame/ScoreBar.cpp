/*
 * Shows a value by cutting the fill texture to a matching width, and hides the image at 0 or
 * below.
 */
#include "core/ui/ingame/ScoreBar.h"

#include "Assets.h"

#include <algorithm>

namespace harvelle {

ScoreBar::ScoreBar(std::string_view texture, int maxValue)
    : fill_(Assets::getTexture(texture)), image_(add<Image>(fill_)), maxValue_(std::max(1, maxValue)) {
    setValue(0);
}

void ScoreBar::setValue(int value) {
    image_.setVisible(value > 0);
    if (value > 0)
        image_.setTexture(fill_.region({0, 0, widthAt(value), fill_.height()}));
}

Point ScoreBar::pointOf(int value) const {
    return transform().apply(Point{widthAt(value), fill_.height() / 2});
}

// A fill 200 wide with a maximum of 1100 gives 100 at 550. The constructor's minimum of 1 prevents
// a division by zero.
double ScoreBar::widthAt(int value) const {
    return fill_.width() * std::min(value, maxValue_) / maxValue_;
}

} // namespace harvelle
