#pragma once

#include "display/Sprite.h"
#include "platform/Device.h"
#include "support/Singleton.h"

namespace display {

/// The display layer of one run: its two stages, its clocks, and the way from the device to them and back.
class Runtime : public support::Singleton<Runtime> {
public:
    explicit Runtime(platform::Device& device);
    ~Runtime();

    platform::Device& device() const;

    /// The game's stage. Whatever its size, it is scaled evenly to fit the screen and centred.
    Stage& stage();

    /// A second stage above the game's, in the device's pixels. It gets touches and keys first, and still gets
    /// them while the runtime is paused.
    Stage& nativeStage();

    /// The clock of tweens and delayed calls, and that of timeouts and intervals.
    Juggler& juggler();
    Juggler& timers();

    /// Frames run only while the runtime is neither stopped (the background) nor paused (a video).
    /// It starts out running. A touch under way is dropped when it halts.
    void start();
    void stop();
    void pause();
    void resume();
    bool running() const;

    /// One FRAME: the workers' completions, the timers, the frame handlers and the juggler, in that order.
    /// Nodes removed since the last step are destroyed at its end.
    void step();
    void idle(Seconds elapsed);
    void draw();
    void touch(TouchPhase phase, Point devicePosition);
    void key(Key key);
    void contextRecreated();

    /// Disposes of everything on both stages and destroys it at once, for the end of a run.
    void clear();
};

} // namespace display
