#pragma once

#include <cstdint>

namespace platform {

/// A small generator (SplitMix64) that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double uniform() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }

    /// Uniform in [low, high).
    double between(double low, double high) { return low + uniform() * (high - low); }

    /// A whole number from 0 to count - 1.
    int below(int count) { return static_cast<int>(uniform() * count); }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[below(static_cast<int>(list.size()))];
    }

private:
    std::uint64_t state_;
};

} // namespace platform
