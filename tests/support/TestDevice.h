#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Options.h"
#include "support/Fakes.h"

namespace support {

struct DeviceOptions {
    std::uint64_t seed = 1;
    platform::desktop::ScreenSize screen;
    std::string date = "2026-03-05T12:00";
    std::string language = "en";
    std::string manufacturer = "Test"; ///< "iOS" or "Android" for those systems' behaviour
    platform::Settings settings;

    /// Decodes the pictures and draws them off screen with the real renderer. That takes longer to start.
    bool drawn = false;
    platform::desktop::GlOptions renderer{.checked = true};

    /// Reads the media on threads of its own, as a computer does, for timing the game in real time. What
    /// arrives in which frame then varies from run to run.
    bool threaded = false;
};

/// A device on which nothing happens by itself, with all its parts open to the test.
class TestDevice {
public:
    explicit TestDevice(const DeviceOptions& options = {});
    ~TestDevice();

    SteppedClock clock;
    OverlayFiles files;
    MemoryStores stores;
    InlineWorkers workers; ///< unless threaded
    SilentAudio audio{clock};
    RecordingSystem system;
    RecordingLog log;
    GivenFacts facts;

    platform::Device& device() { return device_; }

    bool drawn() const;

    /// Throws unless the device is drawn.
    platform::desktop::GlRenderer& glRenderer();

    /// Puts a new, empty graphics context in the old one's place. The application is still to be told.
    void loseContext();

private:
    struct Graphics;

    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<platform::Workers> threads_;
    std::unique_ptr<platform::Network>
        network_; ///< the real one: it is idle unless the settings give addresses
    platform::Device device_;
};

} // namespace support
