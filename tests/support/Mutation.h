#pragma once

#include "platform/Random.h"

#include <string>

namespace support {

/// The bytes with a few of them changed, dropped or doubled, or with their end cut off.
inline std::string mutated(std::string bytes, platform::Random& random) {
    for (int changes = 1 + random.below(4); changes > 0 && !bytes.empty(); --changes) {
        const int at = random.below(static_cast<int>(bytes.size()));
        const double kind = random.uniform();
        if (kind < 0.7)
            bytes[at] = static_cast<char>(random.below(256));
        else if (kind < 0.8)
            bytes.erase(at, 1 + random.below(16));
        else if (kind < 0.9)
            bytes.insert(at, bytes.substr(at, 1 + random.below(16)));
        else
            bytes.resize(at);
    }
    return bytes;
}

} // namespace support
