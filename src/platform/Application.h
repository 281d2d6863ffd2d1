#pragma once

#include "platform/Time.h"

namespace platform {

enum class TouchPhase { began, moved, ended };

enum class Key { back, left, up, right, down };

/// What a platform drives. Every call is made on the one game thread.
class Application {
public:
    virtual ~Application() = default;

    /// Advances by one FRAME.
    virtual void step() = 0;

    /// Lets time pass without frames, as in the background: only timeouts and timers run.
    virtual void idle(Seconds elapsed) = 0;
    virtual void draw() = 0;

    /// One finger at a time, in the device's pixels.
    virtual void touch(TouchPhase phase, double x, double y) = 0;
    /// Returns false when the application has cancelled what the key does by default.
    virtual bool key(Key key) = 0;

    /// The application comes to the front: once at launch, and after every `deactivate`.
    virtual void activate() = 0;

    /// The application goes to the background or is about to end.
    virtual void deactivate() = 0;

    /// The graphics context was lost and a new, empty one has taken its place.
    virtual void contextRecreated() = 0;
};

} // namespace platform
