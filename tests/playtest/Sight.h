#pragma once

#include "display/Node.h"

#include <functional>
#include <vector>

namespace playtest {

/// A picture or text that is drawn on screen, though something else may cover it.
struct Sight {
    std::string words; ///< the texture's name, or the text
    bool isText = false;
    display::Rect bounds;          ///< the part that is on screen, in stage units
    display::Node* node = nullptr; ///< good until the next step
};

/// All that the two stages show, the lowest first.
std::vector<Sight> lookAtScreen();

/// Where the letters of a text lie, in stage units; for a picture, its bounds.
display::Rect lettersOf(const Sight& sight);
/// Where the letters of a text are drawn, which may reach beyond their lines.
display::Rect inkOf(const Sight& sight);

using NodeTest = std::function<bool(const display::Node*)>;
using SightTest = std::function<bool(const Sight&)>;

/// Whether the letters of a text that `isOver` picks lie over those of a text drawn before it that
/// `isBeneath` picks.
bool anyTextCovers(const std::vector<Sight>& sights, const NodeTest& isOver, const NodeTest& isBeneath);

/// Whether what the letters of a text that `isOver` pick draw, rim and all, lies over a text or picture
/// drawn before it that `isBeneath` picks.
bool anyTextLiesOver(const std::vector<Sight>& sights, const NodeTest& isOver, const SightTest& isBeneath);

/// From stage units to the device's pixels.
display::Matrix stageToScreen();

} // namespace playtest
