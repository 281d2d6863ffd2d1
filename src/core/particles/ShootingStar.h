#pragma once

#include "core/Display.h"

#include <array>

namespace harvelle {

/// A star of the end-of-level bonus. It falls from above the stage and breaks up along a row and a column.
class ShootingStar : public Sprite {
public:
    ShootingStar();

    /// The target is a point of the stage.
    void shoot(Point target);

private:
    ParticleSystem& addEmitter();
    void fly(ParticleSystem& emitter, Point from, Point to, Seconds time);
    void breakUp(Point at);

    ParticleSystem& falling_;
    std::array<ParticleSystem*, 4> cross_{};
};

} // namespace harvelle
