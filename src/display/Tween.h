#pragma once

#include "display/Geometry.h"
#include "display/Owner.h"

namespace display {

enum class Prop { x, y, scaleX, scaleY, rotation, alpha };

/// A motion over time. It is set up by a chain of calls on the reference that made it, which is not to be
/// kept: `task()` gives a handle that is. Start values are read when the motion starts, after its delay; it
/// ends exactly on its end values, or exactly on its start values if its easing returns there.
class Tween : public Animation, public std::enable_shared_from_this<Tween> {
public:
    static constexpr int FOREVER = 0;

    /// Tweens are made by their owners. The target may be null.
    Tween(Node* target, Seconds duration, Easing easing);

    Tween& to(Prop property, double value);
    Tween& moveTo(Point position);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);

    Tween& after(Seconds delay);

    /// Plays `count` times in all.
    Tween& repeat(int count = FOREVER);

    /// Like `repeat`, but every second play runs backwards.
    Tween& yoyo(int count = FOREVER);

    /// Runs on a clock other than the runtime's.
    Tween& on(Juggler& juggler);

    Tween& onStart(Callback callback);

    /// Called after every step with the eased share of the way.
    Tween& onUpdate(std::function<void(double)> callback);
    Tween& then(Callback callback);

    /// Disposes of the tween's node at the end, after `then`.
    Tween& thenDispose();

    Task task();

private:
    struct Track {
        Prop property;
        double from;
        double to;
    };

    void advance(Seconds elapsed) override;
    void onEnded() override { targetLink_.unlink(); }
    void begin();
    double easedShare(Seconds played, bool finished) const;
    void finish();

    Node* target_;
    WorkLink targetLink_{this};
    Juggler* juggler_ = nullptr;
    Seconds duration_;
    Easing easing_;
    Seconds played_{}; ///< negative during the delay
    int plays_ = 1;
    bool yoyo_ = false;
    bool begun_ = false;
    bool disposes_ = false;
    std::vector<Track> tracks_;
    Callback onStart_;
    std::function<void(double)> onUpdate_;
    Callback then_;
};

} // namespace display
