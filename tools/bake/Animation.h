#pragma once

#include <pugixml.hpp>

namespace bake {

/// Replaces every <animate> and <animateTransform> below `root` by its effect at `time`, which runs from 0
/// to 1 in one loop. Throws if an animation's values or key times do not fit together.
void freezeAnimations(pugi::xml_node root, double time);

} // namespace bake
