/*
 * Picks the idle clip by the distance of the type from ITEM_COW, so the frame names must follow
 * the enum's order, then plays it once and leaves the repeats to Item::idle.
 */
#include "core/objects/Animal.h"

#include "Assets.h"
#include "display/Runtime.h"

namespace harvelle {

Animal::Animal(ItemType type) : Item(type) {
    constexpr std::string_view FRAMES[] = {"cow_idle_", "chicken_idle_", "pig_idle_"};
    auto& art = add<MovieClip>(Assets::getAtlasTextures(FRAMES[type - ITEM_COW]));
    art.alignPivot();
    art.setScale(1.1);
    art.playOnce();
    idle(art, 2s, display::Runtime::getInstance().juggler());
}

} // namespace harvelle
