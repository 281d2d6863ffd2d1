#pragma once

namespace display {

/// Turns a tween's share of time, 0 to 1, into its share of the way.
using Easing = double (*)(double);

/// The standard easings. The plain ones are cubic.
namespace Transition {
double linear(double ratio);
double easeIn(double ratio);
double easeOut(double ratio);
double easeInOut(double ratio);
double easeInBack(double ratio);
double easeOutBack(double ratio);
double easeInOutBack(double ratio);
double easeOutBounce(double ratio);
double easeInElastic(double ratio);
double easeOutElastic(double ratio);
double easeInOutElastic(double ratio);
} // namespace Transition

} // namespace display
