#include "display/Transition.h"

#include <cmath>
#include <numbers>

namespace display::Transition {
namespace {

double mirrored(Easing easing, double ratio) {
    return 1 - easing(1 - ratio);
}

/// An easing in for the first half of the way, and its mirror image for the second.
double inAndOut(Easing in, double ratio) {
    return ratio < 0.5 ? in(2 * ratio) / 2 : 1 - in(2 - 2 * ratio) / 2;
}

} // namespace

double linear(double ratio) {
    return ratio;
}

double easeIn(double ratio) {
    return ratio * ratio * ratio;
}

double easeOut(double ratio) {
    return mirrored(easeIn, ratio);
}

double easeInOut(double ratio) {
    return inAndOut(easeIn, ratio);
}

double easeInBack(double ratio) {
    constexpr double PULL = 1.70158; // goes back by a tenth of the way
    return ratio * ratio * (ratio + PULL * (ratio - 1));
}

double easeOutBack(double ratio) {
    return mirrored(easeInBack, ratio);
}

double easeInOutBack(double ratio) {
    return inAndOut(easeInBack, ratio);
}

double easeOutBounce(double ratio) {
    // A fall that takes one unit of time, then three bounces, each half as long as the one before.
    double time = ratio * 2.75;
    if (time < 1)
        return time * time;
    time -= 1;
    double length = 1;
    while (time > length && length > 0.25) {
        time -= length;
        length /= 2;
    }
    return 1 - time * (length - time);
}

double easeInElastic(double ratio) {
    constexpr double PERIOD = 0.3;
    if (ratio <= 0)
        return 0;
    return std::exp2(10 * (ratio - 1)) * std::cos(2 * std::numbers::pi * (ratio - 1) / PERIOD);
}

double easeOutElastic(double ratio) {
    return mirrored(easeInElastic, ratio);
}

double easeInOutElastic(double ratio) {
    return inAndOut(easeInElastic, ratio);
}

} // namespace display::Transition
