#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A small tractor that waits beside a row. A touch on it or on its row sends TRACTOR_TRIGGERED.
class TractorTrigger : public BrisklaneSprite {
public:
    explicit TractorTrigger(int row);
};

} // namespace harvelle
