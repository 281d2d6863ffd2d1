/*
 * Serves the game's requests to the operating system through SDL, and holds the text checks that
 * go with them. An address passes isSafeAddress before SDL opens it; a refused one is logged
 * through escaped, since it may hold line breaks that would forge lines in the log.
 */
#include "platform/desktop/DesktopSystem.h"

#include <algorithm>
#include <array>

namespace platform::desktop {

DesktopSystem::DesktopSystem(LogSink& log) : log_(log) {
    // Goes on to the next accelerometer if one cannot be opened, and stops at the first that can.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            accelerometer_.reset(SDL_SensorOpen(i));
}

void DesktopSystem::openAddress(const std::string& address) {
    if (!isSafeAddress(address))
        log_.write("refused to open \"" + escaped(address) + '"');
    else if (SDL_OpenURL(address.c_str()) != 0)
        log_.write(sdlError("cannot open " + address).what());
}

void DesktopSystem::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopSystem::exit() {
    // Only queues the event, so the caller's work goes on to its end.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

std::optional<Acceleration> DesktopSystem::acceleration() {
    std::array<float, 2> values{};
    if (!accelerometer_ || SDL_SensorGetData(accelerometer_.get(), values.data(), values.size()) != 0)
        return std::nullopt;
    // SDL measures in m/s²: a reading of 4.903325 becomes 0.5 g.
    return Acceleration{values[0] / SDL_STANDARD_GRAVITY, values[1] / SDL_STANDARD_GRAVITY};
}

bool isSafeAddress(std::string_view address) {
    constexpr std::array<std::string_view, 4> SCHEMES{"https://", "http://", "market://", "itms-apps://"};
    const auto begins = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address != scheme;
    };
    // The byte must be unsigned: as negative chars, the bytes of UTF-8 letters from 0x80 up would
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return std::ranges::any_of(SCHEMES, begins) && std::ranges::none_of(address, isBlankOrControl);
}

std::string escaped(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A line feed, 0x0A, becomes \x0a: the high four bits pick the first digit, the low four
        // the second.
        if (byte < ' ' || byte == 0x7F)
            out.append("\\x").append(1, DIGITS[byte >> 4]).append(1, DIGITS[byte & 0xF]);
        else if (c == '"' || c == '\\')
            out.append(1, '\\').append(1, c);
        else
            out += c;
    }
    return out;
}

std::string systemLanguage() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const std::string language = locales && locales->language ? locales->language : "";
    // With no usable locale, the default of DeviceInfo, "en", stands in.
    return language.size() < 2 ? DeviceInfo{}.language : language;
}

} // namespace platform::desktop
