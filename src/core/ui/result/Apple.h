#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A big apple that breathes, around the origin.
class Apple : public BrisklaneSprite {
public:
    Apple();

private:
    Seconds age_{};
};

} // namespace harvelle
