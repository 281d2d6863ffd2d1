#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A large text that rises and fades above everything, and then goes.
class ShoutOut : public BrisklaneSprite {
public:
    static constexpr Color PALE_YELLOW = 0xD5D258;

    static constexpr double MIDDLE = 400;
    /// Clear of the won box, and of the praise that comes with it.
    static constexpr double TOP = 100;

    /// Shouts, with the voice `soundName` in the player's language, unless an earlier such shout still shows.
    static void doShoutOut(std::string text, Seconds time, std::string_view soundName = {},
                           Color color = WHITE);

    /// Shouts without a voice, whatever else shows.
    static void announce(std::string text, Seconds time, Color color = PALE_YELLOW, double y = MIDDLE);

    ShoutOut(std::string text, Seconds time, Color color, double y);

private:
    /// The shout on the stage that keeps `doShoutOut` silent, if any.
    static ShoutOut* registered();

    bool registered_ = false;
};

} // namespace harvelle
