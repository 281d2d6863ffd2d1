#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The level clock, at the foot of the goal panel. It counts whole seconds down, and then announces the one
/// last move that the player always gets.
class TimePanel : public BrisklaneSprite {
public:
    /// The clock runs at once.
    explicit TimePanel(int seconds);

    /// Runs a fresh count, whatever went before.
    void initialize(int seconds);

    /// Runs on, unless the time is up or was stopped for good. The next tick is a full second away.
    void start();
    void stop() { ticker_.cancel(); }

    /// Stops until the next `initialize`.
    void superStop();
    int getRestTimeinSeconds() const { return secondsLeft_; }

private:
    void tick();
    void show();

    TextField& label_;
    TextField& countdown_;
    int secondsLeft_ = 0;
    bool superStopp_ = false;
    Task ticker_;
    Task pulse_;
};

} // namespace harvelle
