#include "support/TestDevice.h"

#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/SystemTypefaces.h"
#include "platform/desktop/ThreadWorkers.h"
#include "platform/desktop/Window.h"
#include "support/Undrawn.h"

namespace support {

using platform::desktop::Window;

namespace {

platform::DeviceInfo infoOf(const DeviceOptions& options) {
    return {.screenWidth = options.screen.width,
            .screenHeight = options.screen.height,
            .manufacturer = options.manufacturer,
            .language = options.language,
            .appVersion = "1.0.0"};
}

} // namespace

struct TestDevice::Graphics {
    explicit Graphics(const DeviceOptions& options) {
        if (options.drawn) {
            window.emplace("Test", options.screen, Window::Mode::offscreen);
            renderer = std::make_unique<platform::desktop::GlRenderer>(options.renderer);
            images = std::make_unique<platform::desktop::SdlImages>();
            typefaces = std::make_unique<platform::desktop::SystemTypefaces>();
        }
    }

    std::optional<Window> window;
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::NullRenderer>();
    std::unique_ptr<platform::Images> images = std::make_unique<platform::UndecodedImages>();
    std::unique_ptr<platform::Typefaces> typefaces = std::make_unique<platform::BlankTypefaces>();
};

TestDevice::TestDevice(const DeviceOptions& options)
    : clock(options.date), graphics_(std::make_unique<Graphics>(options)),
      threads_(options.threaded ? std::make_unique<platform::desktop::ThreadWorkers>() : nullptr),
      network_(
          std::make_unique<platform::desktop::DesktopNetwork>(options.settings, infoOf(options), system)),
      device_{.info = infoOf(options),
              .settings = options.settings,
              .random = platform::Random(options.seed),
              .decoration = platform::Random(~options.seed),
              .clock = clock,
              .files = files,
              .stores = stores,
              .workers = threads_ ? *threads_ : static_cast<platform::Workers&>(workers),
              .audio = audio,
              .renderer = *graphics_->renderer,
              .images = *graphics_->images,
              .typefaces = *graphics_->typefaces,
              .system = system,
              .log = log,
              .network = *network_,
              .facts = facts} {
    files.mediaFolders.push_back(platform::desktop::findResources() / "media");
}

TestDevice::~TestDevice() = default;

bool TestDevice::drawn() const {
    return graphics_->window.has_value();
}

platform::desktop::GlRenderer& TestDevice::glRenderer() {
    if (!graphics_->window)
        throw std::logic_error("pictures need a device with the option `drawn`");
    return static_cast<platform::desktop::GlRenderer&>(*graphics_->renderer);
}

void TestDevice::loseContext() {
    if (graphics_->window) {
        graphics_->window->recreateContext();
        glRenderer().contextRecreated();
    }
}

} // namespace support
