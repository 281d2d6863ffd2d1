/*
 * Shows the splash and the logo from its construction until the stage sends TEXTURES_RESTORED,
 * then disposes of itself; Game adds one whenever the stage reports a new context.
 */
#include "ContextLostScreen.h"

#include "Splash.h"
#include "core/util/Log.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "ContextLostScreen";

} // namespace

ContextLostScreen::ContextLostScreen() {
    Log::d(TAG, "addLossContextScreen");
    add<Splash>();
    addImage("LogoPic", Util::stageRect().center(), Anchor::center)
        .scaleToHeight(Constants::STAGE_HEIGHT * 0.5);
    Util::stage().on(display::TEXTURES_RESTORED, *this, [this] {
        Log::d(TAG, "removeLossContextScreen");
        dispose();
    });
}

} // namespace harvelle
