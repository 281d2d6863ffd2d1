#pragma once

#include "display/Geometry.h"
#include "platform/Application.h"

#include <string_view>

namespace display {

class Node;
using platform::Key;
using platform::TouchPhase;

struct NoParams {};

/// Names an event and the parameters that it carries. Every event bubbles from its sender up to the stage.
template <class Params = NoParams>
struct EventType {
    std::string_view name;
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
