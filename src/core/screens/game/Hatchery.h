#pragma once

#include "core/screens/game/Concern.h"

namespace harvelle {

class Egg;
struct Match;

/// Merges and hatches eggs, and keeps the board still meanwhile. An egg at its last stage is collected.
class Hatchery : public Concern {
public:
    explicit Hatchery(Attempt& attempt);

    /// The run's other eggs vanish into `mainEgg`, which evolves. The attempt is held for the eggs until the
    /// last such egg is done.
    void processEggMatch(const Match& match, Egg& mainEgg);

    /// Evolves an egg outside any run.
    void crack(Egg& egg);

private:
    bool isEvolving(const Item* item) const;
    void finishOldest();

    std::vector<std::shared_ptr<Egg>> evolving_;
};

} // namespace harvelle
