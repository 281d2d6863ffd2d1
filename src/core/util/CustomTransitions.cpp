#include "core/util/CustomTransitions.h"

#include "display/Transition.h"

#include <cmath>
#include <numbers>

namespace harvelle::CustomTransitions {

double easeBackToStart(double ratio) {
    // The cosine misses 0 by a hair, and a piece must come back to exactly where it stood.
    return ratio <= 0 || ratio >= 1 ? 0 : std::cos((ratio - 0.5) * std::numbers::pi);
}

double easeBackToStartSmooth(double ratio) {
    return display::Transition::easeInOut(ratio < 0.5 ? 2 * ratio : 2 - 2 * ratio);
}

double falling(double ratio) {
    return ratio * ratio;
}

} // namespace harvelle::CustomTransitions
