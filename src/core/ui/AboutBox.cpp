#include "core/ui/AboutBox.h"

#include "core/util/Util.h"

#include <fmt/core.h>

#include <cmath>

namespace harvelle {
namespace {

constexpr std::string_view CREDITS = "Code, pictures, music and levels:\nthe Harvelle team\n\n"
                                     "Lettering: Comfortaa by Johan Aakerlund\n"
                                     "Instruments: TimGM6mb by Tim Brechbill";

} // namespace

AboutBox::AboutBox() : RopeBox("popup_big", true) {
    const platform::Device& device = Util::device();
    const std::string_view credits = device.settings.credits.empty() ? CREDITS : device.settings.credits;
    const Size size = board().size();
    addLabel(fmt::format("Harvelle\nVersion: {}\n\n{}", device.info.appVersion, credits),
             {size.width * 0.05, size.height * 0.12, size.width * 0.9, size.height * 0.8},
             Fonts::brown(50, HAlign::center, VAlign::top));
    centerHorizontally();
    RopeBox::animateIn(topAt(0.75));
}

} // namespace harvelle
