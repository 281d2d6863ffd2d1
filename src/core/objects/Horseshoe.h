#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// The special piece that clears every piece of one kind. It takes part in no run.
class Horseshoe : public Item {
public:
    Horseshoe();

    bool isSpecial() const override { return true; }

    /// Stops rocking and whirls.
    void spinning(Seconds time);

    /// Whirls for 2 s, bursts, and is gone from the display and from its cell 2 s after that.
    void explode();

private:
    Image& art_;
};

} // namespace harvelle
