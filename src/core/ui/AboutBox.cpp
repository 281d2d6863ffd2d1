/*
 * Puts title, version and credits into a single centred label and then starts the drop.
 */
#include "core/ui/AboutBox.h"

#include "core/util/Language.h"
#include "core/util/Util.h"

#include <fmt/core.h>

namespace harvelle {

AboutBox::AboutBox() : RopeBox("popup_big", true) {
    const platform::Device& device = Util::device();
    // Credits from the device settings take precedence over the translated text.
    const std::string credits =
        device.settings.credits.empty() ? Language::getString("ABOUT_CREDITS") : device.settings.credits;
    const Size size = board().size();
    // The label leaves 5% of the board free at each side, 12% above and 8% below.
    addLabel(fmt::format("Harvelle\n{}\n\n{}", Language::getString("ABOUT_VERSION", device.info.appVersion),
                         credits),
             {size.width * 0.05, size.height * 0.12, size.width * 0.9, size.height * 0.8},
             Fonts::brown(50, HAlign::center, VAlign::top));
    centerHorizontally();
    RopeBox::animateIn(topAt(0.75));
}

} // namespace harvelle
