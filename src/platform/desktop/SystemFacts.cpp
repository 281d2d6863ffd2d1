/*
 * Gathers facts about the device from uname, the kernel's files under /sys and SDL's list of
 * locales. Nothing is kept between calls, and osDescription() builds on readProperties(). A source
 * that cannot be read leaves empty text or an empty list.
 */
#include "platform/desktop/SystemFacts.h"

#include "platform/desktop/DesktopSystem.h"

#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// The kernel's names, such as "wlp3s0", do not tell the kind in words.
std::string interfaceName(const fs::path& folder) {
    const std::string name = folder.filename();
    if (std::error_code ignored; fs::exists(folder / "wireless", ignored))
        return "wifi " + name;
    // "wwan0" becomes "mobile wwan0", while "eth0" stays as it is.
    return name.starts_with("ww") ? "mobile " + name : name;
}

} // namespace

DeviceProperties SystemFacts::readProperties() const {
    utsname system{};
    uname(&system);
    return {firstLine("/sys/class/dmi/id/sys_vendor"), system.sysname, system.release};
}

std::string SystemFacts::osDescription() const {
    const DeviceProperties properties = readProperties();
    return properties.osName + " " + properties.osVersion;
}

std::string SystemFacts::localeName() const {
    // The list is in order of preference, so the first entry is enough; its country may be null,
    // and then the language stands alone.
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->country ? systemLanguage() + "-" + locales->country : systemLanguage();
}

std::vector<NetworkInterface> SystemFacts::networkInterfaces() const {
    std::vector<NetworkInterface> interfaces;
    // With an error code, a folder that cannot be opened gives no interfaces instead of an
    // exception.
    std::error_code ignored;
    for (const fs::path& folder : fs::directory_iterator("/sys/class/net", ignored))
        interfaces.push_back({interfaceName(folder), firstLine(folder / "operstate") == "up"});
    std::ranges::sort(interfaces, std::ranges::greater{}, &NetworkInterface::name); // "wifi" before "mobile"
    return interfaces;
}

} // namespace platform::desktop
