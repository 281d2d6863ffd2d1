#pragma once

#include "platform/Audio.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Network.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Settings.h"
#include "platform/Store.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "platform/Typefaces.h"
#include "platform/Workers.h"

namespace platform {

/// All that the game knows of the world. The same device, seed and touches give the same game.
struct Device {
    DeviceInfo info;
    Settings settings;
    Random random;     ///< for whatever changes play
    Random decoration; ///< for whatever only changes looks or sound
    Clock& clock;
    Files& files;
    Stores& stores;
    Workers& workers;
    Audio& audio;
    Renderer& renderer;
    Images& images;
    Typefaces& typefaces;
    System& system;
    LogSink& log;
    Network& network;
    DeviceFacts& facts;
};

} // namespace platform
