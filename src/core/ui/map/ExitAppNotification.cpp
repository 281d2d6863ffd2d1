/*
 * Puts a yes-or-no question on a rope box: yes asks the device's system interface to exit, while
 * no only sends the box away.
 */
#include "core/ui/map/ExitAppNotification.h"

#include "Fonts.h"
#include "core/util/Language.h"
#include "core/util/Util.h"

namespace harvelle {

ExitAppNotification::ExitAppNotification() : RopeBox("menue_box_03", true) {
    // The question leaves 15 percent of the board free on either side, which keeps it centred.
    const double width = board().width;
    addLabel(Language::getString("EXIT_NOTIFICATION"), {0.15 * width, 20, 0.7 * width, 80}, Fonts::brown(50));

    auto& yes = add<BLButton>(Language::getString("YES"));
    yes.place({width / 2, 160}, Anchor::center);
    yes.on(TRIGGERED, [] { Util::device().system.exit(); });

    auto& no = add<BLButton>(Language::getString("NO"), BLButton::BLUE);
    no.place({width / 2, 270}, Anchor::center);
    no.on(TRIGGERED, [this] { animateOut(true); });

    animateIn(0, true);
}

} // namespace harvelle
