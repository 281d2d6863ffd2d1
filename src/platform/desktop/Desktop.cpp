#include "platform/desktop/Desktop.h"

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FileLog.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/SettingsFile.h"
#include "platform/desktop/SqliteStores.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemFacts.h"
#include "platform/desktop/SystemTypefaces.h"
#include "platform/desktop/ThreadWorkers.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <utility>

namespace platform::desktop {
namespace {

SettingsFile configure(const Program& program, const Options& options) {
    SettingsFile file{.device = {.manufacturer = SDL_GetPlatform(),
                                 .language = systemLanguage(),
                                 .appVersion = program.version}};
    if (options.settingsFile)
        file.load(*options.settingsFile);
    return file;
}

std::unique_ptr<LogSink> openLog(const Options& options, const DataFolder& folder) {
    if (options.verbose)
        return std::make_unique<ConsoleLog>();
    auto log = std::make_unique<FileLog>(folder.path() / "harvelle.log");
    if (!log->enabled())
        std::cerr << "harvelle: " << log->trouble()
                  << "; this run keeps no log (--verbose logs to standard error)\n";
    return log;
}

/// Trouble with a store goes to the terminal too, where a full disk cannot swallow it; there, once is enough.
SqliteStores::Report storeReport(LogSink& log, const Options& options) {
    return [&log, &options, last = std::string()](const std::string& line) mutable {
        log.write(line);
        if (!options.verbose && std::exchange(last, line) != line)
            std::cerr << "harvelle: " << line << '\n';
    };
}

/// Once a store has made the data folder again during the run: this copy holds it as a start does, and the
/// log goes on in it. Not where another copy of the game has started in it meanwhile, which keeps its own
/// progress and log there.
SqliteStores::Reclaim reclaim(DataFolder& folder, LogSink& log) {
    return [&folder, &log] {
        if (!folder.holdAgain())
            return false;
        if (auto* file = dynamic_cast<FileLog*>(&log))
            file->followPath(fmt::format("the log goes on here in the middle of a run, after the saved game "
                                         "in {} was deleted or moved away",
                                         folder.path().string()));
        return true;
    };
}

Random seededRandom() {
    std::random_device entropy;
    return Random(std::uniform_int_distribution<std::uint64_t>()(entropy));
}

} // namespace

void run(const Program& program, const Options& options) {
    MainLoop::catchSignals();
    // A limit on the size of files then fails a write, as a full disk does, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);

    auto [settings, info] = configure(program, options);
    FolderFiles files(findResources());
    DataFolder folder(options.dataFolder ? *options.dataFolder : DataFolder::defaultPath());
    const std::unique_ptr<LogSink> log = openLog(options, folder);
    SqliteStores stores(folder.path(), storeReport(*log, options), {}, reclaim(folder, *log));

    Window window(program.title, options.size,
                  options.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
    info.screenWidth = window.screen().width;
    info.screenHeight = window.screen().height;
    GlRenderer renderer;
    SdlImages images;
    try {
        if (const std::optional<Bitmap> icon = images.decode(files.read(program.icon).value_or("")))
            window.setIcon(*icon);
    } catch (const std::runtime_error& error) {
        log->write(error.what());
    }

    SystemTypefaces typefaces;
    SystemClock clock;
    Mixer mixer(files, *log);
    DesktopSystem system(*log);
    PageLimits pageLimits;
    pageLimits.showsErrors |= options.verbose;
    DesktopNetwork network(settings, info, system, std::move(pageLimits));
    SystemFacts facts;
    ThreadWorkers workers;
    Device device{.info = info,
                  .settings = settings,
                  .random = seededRandom(),
                  .decoration = seededRandom(),
                  .clock = clock,
                  .files = files,
                  .stores = stores,
                  .workers = workers,
                  .audio = mixer,
                  .renderer = renderer,
                  .images = images,
                  .typefaces = typefaces,
                  .system = system,
                  .log = *log,
                  .network = network,
                  .facts = facts};
    try {
        const std::unique_ptr<Application> application = program.start(device);
        MainLoop(window, renderer, *application).run();
    } catch (const std::exception& error) {
        if (!options.verbose)
            log->write(error.what());
        throw;
    }
}

void tellWhyItEnded(const Program& program, const std::string& words, int argc, const char* const* argv) {
    std::cerr << "harvelle: " << words << '\n';
    const bool watched = isatty(STDERR_FILENO) ||
                         std::find(argv + 1, argv + argc, std::string_view("--verbose")) != argv + argc;
    // Where no box can be shown, as without a display, the line has to do.
    if (!watched)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program.title.c_str(), words.c_str(), nullptr);
}

int leave(int status) {
    std::fflush(nullptr);
    return status;
}

} // namespace platform::desktop
