#pragma once

#include "core/Display.h"
#include "platform/VideoAdClient.h"

namespace harvelle {

/// Covers the screen with the client's running ad and a bar for its time, and plays the ad on.
class VideoScreen : public Sprite {
public:
    VideoScreen(Size screen, platform::VideoAdClient& client);
};

} // namespace harvelle
