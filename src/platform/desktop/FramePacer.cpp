#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

/// Pictures at 60 Hz come a little early and a little late. Without this slack they would now and then get
/// no step and then two.
constexpr Seconds JITTER = FRAME / 4;

} // namespace

FramePacer::Due FramePacer::advance(Seconds elapsed) {
    owed_ += elapsed;
    const bool aboutOneFrame = owed_ > FRAME - JITTER && owed_ < FRAME;
    const double frames = aboutOneFrame ? 1 : std::max(std::floor(owed_ / FRAME), 0.0);
    const double steps = std::min<double>(frames, MAX_STEPS);
    owed_ -= frames * FRAME;
    return {static_cast<int>(steps), (frames - steps) * FRAME};
}

} // namespace platform::desktop
