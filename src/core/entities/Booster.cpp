#include "core/entities/Booster.h"

#include "core/util/SharedUtil.h"

#include <algorithm>

namespace harvelle {

int Booster::inventory() const {
    return SharedUtil::loadBooster(type_);
}

void Booster::setInventory(int stock) {
    SharedUtil::saveBooster(type_, std::max(stock, 0));
}

} // namespace harvelle
