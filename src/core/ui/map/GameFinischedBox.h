#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// The farewell after the last level. It drops in by itself.
class GameFinischedBox : public RopeBox {
public:
    GameFinischedBox();
};

} // namespace harvelle
