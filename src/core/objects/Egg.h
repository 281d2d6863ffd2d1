#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// Three eggs of one stage merge into one of the next: whole, cracked, hatched.
class Egg : public Item {
public:
    static constexpr int LAST_STAGE = 2;

    /// From the call of `evolve` until the new stage shows.
    static constexpr Seconds EVOLVE_TIME = 450ms;

    /// Sent by an egg that shows its last stage.
    static constexpr EventType<Egg*> COLLECT_ME{"collectmeegg"};

    explicit Egg(int stage);

    int getStage() const { return type() - ITEM_EGG; }

    /// Takes the next stage, if there is one.
    void evolve();

private:
    Image& art_;
    Image& flash_;
};

} // namespace harvelle
