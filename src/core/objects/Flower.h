#pragma once

#include "core/objects/Plant.h"

namespace harvelle {

/// A sprout that buds, blooms, and is picked by the third hit.
class Flower : public Plant {
public:
    Flower();

private:
    void showGrowth() override;

    MovieClip& art_;
    ParticleSystem& leaves_;
};

} // namespace harvelle
