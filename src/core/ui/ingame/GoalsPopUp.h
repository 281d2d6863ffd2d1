#pragma once

#include "core/entities/Level.h"
#include "core/ui/RopeBox.h"

namespace harvelle {

/// Drops in at the start of a level, says its goal, and goes by itself.
class GoalsPopUp : public RopeBox {
public:
    explicit GoalsPopUp(const Level& level);
};

} // namespace harvelle
