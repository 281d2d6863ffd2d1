#pragma once

#include "core/Display.h"

namespace harvelle {

class ImagePool;

/// Counts a reward up in two seconds, while pictures of it fly in an arc to where it is shown. It is the
/// layer that they fly on; the count ends with it.
class CountUp : public Sprite {
public:
    struct Flight {
        ImagePool& pool;
        double scale;
        Point from;
        Point to;
    };

    explicit CountUp(Flight flight);

    /// `show` gets every number on the way, and last the total.
    void start(int total, std::function<void(int)> show);

private:
    void fly();

    Flight flight_;
    int tick_ = 0;
    Task timer_;
};

} // namespace harvelle
