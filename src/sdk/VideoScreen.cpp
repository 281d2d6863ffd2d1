/*
 * Lays a web pane with the client's page over the whole screen and a progress bar along its bottom
 * edge. One timer both moves the client on and redraws the bar.
 */
#include "sdk/VideoScreen.h"

#include "sdk/WebPane.h"

namespace harvelle {
namespace {

constexpr double BAR_SHARE = 0.0125;
constexpr Color GROOVE_COLOR = 0x222222;
constexpr Color BAR_COLOR = 0xFFC928;

} // namespace

VideoScreen::VideoScreen(Size screen, platform::VideoAdClient& client) {
    add<WebPane>(Rect{0, 0, screen.width, screen.height}, client.page());

    const Size barSize{screen.width, screen.height * BAR_SHARE};
    add<Quad>(barSize, GROOVE_COLOR).setY(screen.height - barSize.height);
    auto& bar = add<Quad>(barSize, BAR_COLOR);
    bar.setY(screen.height - barSize.height);
    bar.setScaleX(0);

    // A timer, because frames stand still while an ad runs.
    interval(display::FRAME, [&client, &bar] {
        // Advancing first lets the bar show the new progress. Client and bar are captured by
        // reference, so both must outlive the timer.
        client.advance(display::FRAME);
        bar.setScaleX(client.progress());
    });
}

} // namespace harvelle
