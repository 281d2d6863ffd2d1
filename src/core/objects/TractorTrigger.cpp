/*
 * Joins a gently moving tractor picture and an unseen strip eight cells long into one touch area
 * for a row.
 */
#include "core/objects/TractorTrigger.h"

#include "core/events/BoosterEvent.h"
#include "core/objects/Tile.h"

namespace harvelle {

TractorTrigger::TractorTrigger(int row) {
    Image& art = addImage("tractor");
    auto& strip = add<Quad>(Size{8 * Tile::getSize(), art.height()});
    // Sized and placed before the art is scaled to 0.95, so it uses the full width.
    strip.setX(art.width());
    strip.setAlpha(0);

    art.setScale(0.95);
    art.tween(0.6s).to(Prop::scaleY, 0.9).to(Prop::x, -5).yoyo();

    on(TOUCH, [this, row](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            dispatch(BoosterEvent::TRACTOR_TRIGGERED, {row});
    });
}

} // namespace harvelle
