#pragma once

#include "platform/Time.h"

#include <functional>
#include <memory>

namespace display {

using platform::FRAME;
using platform::Seconds;
using Callback = std::function<void()>;

/// A clock that advances the tweens, delayed calls and animations put on it, in the order in which they were
/// added. What is added during an advance first moves in the next one.
class Juggler {
public:
    Juggler();
    ~Juggler();

    void advance(Seconds elapsed);

    /// All the time that it has been advanced by.
    Seconds time() const;
};

} // namespace display
