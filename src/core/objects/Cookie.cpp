/*
 * Shows the crop's first picture and, when showGrowth is called, swaps in the second with a sound.
 */
#include "core/objects/Cookie.h"

#include "Assets.h"
#include "core/util/SoundManager.h"

namespace harvelle {

Cookie::Cookie()
    : Plant(ITEM_PLANT_WITHERED, ITEM_PLANT_GREEN, "flower3"),
      art_(addImage("dry_crop_1", {}, Anchor::center)) {}

void Cookie::showGrowth() {
    playSound("flower1");
    art_.setTexture(Assets::getTexture("dry_crop_2"));
    // The pivot was set for the old picture, and the new one may differ in size.
    art_.alignPivot();
}

} // namespace harvelle
