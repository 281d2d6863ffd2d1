#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// The choice of difficulty at the start of a boss level: apples buy more damage for every hit.
class BossPrePanel : public RopeBox {
public:
    BossPrePanel();

private:
    struct Difficulty;

    Node& addCard(const Difficulty& difficulty);
    void choose(const Difficulty& difficulty);
};

} // namespace harvelle
