#pragma once

/// The game's own easings, beside the display layer's.
namespace harvelle::CustomTransitions {

/// Out to the end value at half time and back again, on a cosine arc.
double easeBackToStart(double ratio);

/// Out and back as well, easing in and out on both halves.
double easeBackToStartSmooth(double ratio);

/// Accelerates like a dropped thing.
double falling(double ratio);

} // namespace harvelle::CustomTransitions
