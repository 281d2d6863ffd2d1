/*
 * Finds a booster's picture and name key by its type, and passes its stock to and from SharedUtil
 * without keeping a copy.
 */
#include "core/entities/Booster.h"

#include "core/util/SharedUtil.h"

#include <algorithm>
#include <array>

namespace harvelle {

std::string Booster::picture(BoosterType type) {
    return "booster_big_0" + std::to_string(type);
}

std::string Booster::nameKey(BoosterType type) {
    static constexpr std::array KEYS{"SICKLE", "TRACTOR", "TORNADO", "WATERINGCAN", "GIFTBOX"};
    // The keys must stand in the order of the enum, starting at BOOSTER_SICKLE. A type outside
    // them makes at() throw std::out_of_range.
    return KEYS.at(type - BOOSTER_SICKLE);
}

int Booster::inventory() const {
    return SharedUtil::loadBooster(type_);
}

void Booster::setInventory(int stock) {
    SharedUtil::saveBooster(type_, std::max(stock, 0));
}

} // namespace harvelle
