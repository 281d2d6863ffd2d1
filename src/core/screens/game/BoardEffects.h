#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

class LineParticle;

/// What is shown on and over the board without changing it. Sparks, splinters and dust come from fixed pools;
/// a request that finds its pool busy shows nothing. Points are in the board's space.
class BoardEffects : public Concern {
public:
    explicit BoardEffects(Attempt& attempt);

    void createParticleMatch(const Tile& tile);
    void createParticleIce(const Tile& tile);
    void doDust(Point at, Point spread);

    /// A number that floats up from the cell, larger and in another colour the more it is.
    void paintPointsBurst(const Tile& tile, int points = Constants::POINTS_PER_ITEM);

    /// Paints the points and adds them to the score.
    void award(const Tile& tile, int points);

    /// The six seconds of a horseshoe's effect: it whirls, throws a small one at each target, and all burst.
    void throwHorseshoes(Point from, std::vector<Point> targets);
    void flashWhite();

    /// The flight of one of a handful of things that a horseshoe throws.
    static Tween& toss(Node& node, Point from, Point to, int index);

private:
    std::vector<ParticleSystem*> matchParticles_;
    std::vector<ParticleSystem*> iceParticles_;
    std::vector<LineParticle*> dustLines_;
};

} // namespace harvelle
