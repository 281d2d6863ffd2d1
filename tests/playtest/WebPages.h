#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Where a web page shows on screen, the lowest first, in the device's pixels.
std::vector<display::Rect> webPages();

/// Steps until `done` holds, in step with real time, which is what a server takes.
void waitForNetwork(Driver& game, const std::function<bool()>& done);

/// Waits until a zone's video ad has been fetched.
void waitForVideoAd(Driver& game, const std::string& zone);

/// Taps a point given in the device's pixels.
void tapPixel(Driver& game, Point pixel);

} // namespace playtest
