/*
 * Works out in every frame whether the banner should show, and calls Util only when the answer
 * differs from the last one.
 */
#include "core/screens/mapscreen/MapBanner.h"

#include "Game.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

namespace harvelle {

MapBanner::MapBanner() {
    if (SharedUtil::adsEnabled())
        everyFrame([this] { update(); });
}

void MapBanner::update() {
    const bool show = !Game::isInGame && Game::openRopeBoxes <= 0 && SharedUtil::adsEnabled();
    if (show == shown_)
        return;
    shown_ = show;
    if (show)
        Util::showBanner();
    else
        Util::hideBanner();
}

} // namespace harvelle
