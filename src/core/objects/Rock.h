#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// A blocker that nothing removes.
class Rock : public Item {
public:
    Rock() : Item(ITEM_ROCK), art_(addImage("block_rock", {}, Anchor::center)) {}

    /// On a blocked cell the rock only stands for a solid gap in the board.
    void hide() { art_.setVisible(false); }

private:
    Image& art_;
};

} // namespace harvelle
