/*
 * Uses the larger of the two stage-to-picture ratios, so the splash leaves no gap and may overhang
 * one axis.
 */
#include "Splash.h"

#include "Assets.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

Splash::Splash() : Image(Assets::getTexture("SplashPic")) {
    const Rect stage = Util::stageRect();
    setBlendMode(BlendMode::none);
    setScale(std::max(stage.width / width(), stage.height / height()));
    place(stage.center(), Anchor::center);
}

} // namespace harvelle
