#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// The help box that explains the four pre-game boosters. It drops in by itself.
class PreGameBoosterDesc : public RopeBox {
public:
    PreGameBoosterDesc();
};

} // namespace harvelle
