/*
 * Puts together a device from fakes and blank implementations and starts the game's runtime on it;
 * only the stores come from the caller. The parts live in one struct because the device is built
 * from all of them.
 */
#include "FuzzDevice.h"

#include "platform/desktop/DesktopNetwork.h"
#include "support/Undrawn.h"

namespace fuzz {

struct FuzzDevice::Parts {
    // The seeds are fixed, so that one input takes the same course on every run.
    explicit Parts(platform::Stores& stores)
        : device{.random = platform::Random(1),
                 .decoration = platform::Random(2),
                 .clock = clock,
                 .files = files,
                 .stores = stores,
                 .workers = workers,
                 .audio = audio,
                 .renderer = renderer,
                 .images = images,
                 .typefaces = typefaces,
                 .system = system,
                 .log = log,
                 .network = network,
                 .facts = facts} {
        // Nobody reads the lines, and kept they would grow without end.
        log.recording = false;
    }

    support::SteppedClock clock;
    support::OverlayFiles files;
    support::InlineWorkers workers;
    support::SilentAudio audio{clock};
    platform::NullRenderer renderer;
    platform::UndecodedImages images;
    platform::BlankTypefaces typefaces;
    support::RecordingSystem system;
    support::RecordingLog log;
    support::GivenFacts facts;
    /// Without addresses in the settings it opens no connection.
    platform::desktop::DesktopNetwork network{{}, {}, system};
    // Members are built in the order of their declaration, so the device has to stay last, just as
    // audio follows clock and network follows system.
    platform::Device device;
};

FuzzDevice::FuzzDevice(platform::Stores& stores)
    : parts_(std::make_unique<Parts>(stores)), runtime_(std::make_unique<display::Runtime>(parts_->device)) {}

// Defined here, where Parts is complete, as the unique_ptr needs for deleting it.
FuzzDevice::~FuzzDevice() = default;

} // namespace fuzz
