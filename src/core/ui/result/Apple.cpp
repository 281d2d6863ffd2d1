/*
 * Scales a picture on each frame by two sine waves, one for its width and one for its height,
 * whose random head starts make it wobble instead of swelling evenly.
 */
#include "core/ui/result/Apple.h"

#include "core/util/Delta.h"
#include "core/util/Util.h"

#include <cmath>

namespace harvelle {
namespace {

double breath(Seconds time) {
    // Swings between 0.9 and 1.0, once in about 1.26 seconds.
    return 0.9 + 0.05 * (1 + std::sin(time / 0.2s));
}

Seconds randomHeadStart() {
    return 1ms * Util::decoration().below(300);
}

} // namespace

Apple::Apple() {
    Image& picture = addImage("apple_big", {}, Anchor::center);
    everyFrame([this, &picture, aheadX = randomHeadStart(), aheadY = randomHeadStart()] {
        age_ += Delta::dt;
        picture.setScaleX(breath(age_ + aheadX));
        picture.setScaleY(breath(age_ + aheadY));
    });
}

} // namespace harvelle
