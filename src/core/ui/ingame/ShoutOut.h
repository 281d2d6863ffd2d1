#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class RopeBox;

/// Where a shout starts: its text centred across the stage, at `y` in the space of `on`, or of the stage
/// without one. On a board it moves along with the board.
struct ShoutPlace {
    Sprite* on = nullptr;
    double y = Constants::STAGE_HEIGHT / 2.0;
    /// Above 0, the letters shrink about their centre until what they draw is no taller than this, and no
    /// wider than `widest`.
    double tallest = 0;
    double widest = 0;
    /// It springs up to its size where it stands and fades there at the end, instead of rising.
    bool pops = false;
};

/// A large text that rises and fades over the stage, or springs up where it stands, and then goes.
class ShoutOut : public BrisklaneSprite {
public:
    static constexpr Color PALE_YELLOW = 0xD5D258;
    /// How far the letters rise in their time.
    static constexpr double RISE = 50;

    static constexpr double MIDDLE = ShoutPlace{}.y;
    /// Above the won box once it has come down.
    static constexpr double TOP = 100;

    /// Shouts, with the voice `soundName` in the player's language, unless an earlier such shout still shows.
    static void doShoutOut(std::string text, Seconds time, std::string_view soundName = {},
                           Color color = WHITE, ShoutPlace place = {});

    /// Shouts without a voice, whatever else shows.
    static void announce(std::string text, Seconds time, Color color = PALE_YELLOW, double y = MIDDLE);

    /// Whether any shout shows, wherever it stands.
    static bool anyShowing();

    /// Puts the shouts that lie over the whole stage just beneath `front`, where they keep their place on
    /// screen and `front` covers them as it passes. Their texts narrow to pass between its ropes.
    static void putBehind(RopeBox& front);

    ShoutOut(std::string text, Seconds time, Color color, ShoutPlace place);

private:
    /// The shout on the stage that keeps `doShoutOut` silent, if any, wherever it stands.
    static ShoutOut* registered();
    static ShoutOut* findIn(const Sprite& sprite, bool registeredOnly);

    /// Where the lines of the text lie in the shout's own space, before they rise; with `ink`, where its
    /// letters are drawn.
    Rect letters(bool ink = false) const;
    /// Shrinks the text about its centre until it fits between these x of the stage.
    void narrowTo(double left, double right);
    void shrinkBy(double factor);

    void rise(Seconds time);
    void pop(Seconds time, double middle);
    void end();

    Sprite* rising_ = nullptr;
    Node* label_ = nullptr;
    bool registered_ = false;
};

} // namespace harvelle
