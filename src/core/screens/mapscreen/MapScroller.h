#pragma once

#include "core/Display.h"

namespace harvelle {

/// Moves the map: by dragging and coasting, by gliding, and by swaying with the device's tilt. The map's
/// origin is its bottom left corner, and it always covers the stage from top to bottom.
class MapScroller : private Owner {
public:
    /// Follows the touches on `map`, and calls `onMoved` whenever it has placed it.
    MapScroller(Node& map, double mapHeight, Callback onMoved);

    /// Both bring a height of the map's own space to the middle of the stage, as far as the map's ends allow.
    void jumpTo(double mapY);
    void glideTo(double mapY);

    /// Does nothing on a device without an accelerometer.
    void startSway();
    /// Puts the map back where it was scrolled to.
    void stopSway();

private:
    void onTouch(const Touch& touch);
    void coast();
    void sway();
    void scrollTo(double y);
    double inFrame(double y) const;

    Node& map_;
    double upperBorder_;
    Callback onMoved_;
    double y_ = 0;      ///< the map's y without the sway
    int tab_ = 0;       ///< where the touch began
    int mapOrigin_ = 0; ///< the map's y at that moment
    double lastY_ = 0;  ///< the map's y before the latest step of the drag
    int speed_ = 0;     ///< units a frame
    Point swayOffset_;
    Task coasting_;
    Task swaying_;
};

} // namespace harvelle
