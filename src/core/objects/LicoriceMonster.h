#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// The blocker that spreads. One hit removes it.
class LicoriceMonster : public Item {
public:
    LicoriceMonster();

    /// Shows the picture of the piece that stood here vanishing under the monster.
    void swallow(std::shared_ptr<Image> picture);
};

} // namespace harvelle
