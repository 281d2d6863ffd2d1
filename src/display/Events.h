#pragma once

#include "display/Geometry.h"
#include "platform/Application.h"

#include <string_view>

namespace display {

class Node;
using platform::Key;
using platform::TouchPhase;

struct NoParams {};

/// An event and the parameters that it carries. Every event bubbles from its sender up to the stage.
///
/// Each event is a constant of its own, and that constant is its identity: two events that share a name are
/// still two, and a listener hears only the one that it chose. A copy stands for the constant that it came
/// from. An event can only be made as a constant of the whole program, never on the stack, so that no
/// identity outlives its constant.
template <class Params = NoParams>
class EventType {
public:
    explicit consteval EventType(std::string_view name) : name(name), identity_(this) {}

    /// For logs: names need not be unique.
    std::string_view name;

    const void* identity() const { return identity_; }

private:
    const void* identity_;
};

/// Parameters with this base let a listener keep the event from all later listeners.
struct Stoppable {
    bool stopped = false;
};

/// A touch stays with the node on which it began, wherever the finger goes.
struct Touch : Stoppable {
    TouchPhase phase = TouchPhase::began;
    Point position; ///< on the stage
    Point previous;
    Node* target = nullptr;
};

struct KeyPress : Stoppable {
    Key key = Key::back;
    /// Keeps the platform from doing what the key does by default; for the back key, that is leaving the
    /// game.
    bool defaultPrevented = false;
};

inline constexpr EventType<Touch> TOUCH{"touch"};

/// Sent on the native stage and then, unless stopped there, on the game's stage.
inline constexpr EventType<KeyPress> KEY_DOWN{"keyDown"};

/// Sent by a button that was pressed and released.
inline constexpr EventType<> TRIGGERED{"triggered"};

/// Sent on the game's stage after a lost graphics context, and again once every texture is back.
inline constexpr EventType<> CONTEXT_CREATED{"contextCreated"};
inline constexpr EventType<> TEXTURES_RESTORED{"texturesRestored"};

} // namespace display
