#pragma once

#include "display/Juggler.h"
#include "display/Transition.h"

namespace display {

class Node;
class Tween;

/// A handle on a tween, call, timer or listener. Dropping it changes nothing: the work ends with its owner.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Work> work) : work_(std::move(work)) {}

    /// Harmless on an empty handle, on finished work, and from inside the work itself.
    void cancel();
    bool active() const;

private:
    std::weak_ptr<Work> work_;
};

/// Something that begins work which must not outlive it. Every node is an owner; so may a level be, or a
/// service. No callback runs once its owner has gone, so callbacks capture their owner's `this` freely.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Moves another node. The tween ends early, without its callbacks, when that node or this owner goes.
    Tween& tween(Node& target, Seconds duration, Easing easing = Transition::linear);

    /// A tween without a node, for values of any other kind: `update` gets the eased share of the way.
    Tween& animate(Seconds duration, Easing easing, std::function<void(double)> update);

    /// A delayed call. Like tweens it stands still in the background.
    Task delay(Seconds wait, Callback callback);
    Task delay(Seconds wait, Callback callback, Juggler& juggler);

    /// Timeouts and intervals go on in the background. Those due within one step run in order of due time.
    Task timeout(Seconds wait, Callback callback);
    Task interval(Seconds period, Callback callback);

    /// Runs in every frame, on the stage or off it, in the order of registration.
    Task everyFrame(Callback callback);

    /// Runs with every advance of a clock, and is told by how much.
    Task everyAdvance(Juggler& juggler, std::function<void(Seconds)> callback);

    /// Ends all that this owner began, its listeners too. It may begin new work afterwards.
    void cancelAll() { begun_.endAll(); }

private:
    friend class Node;

    Task own(const std::shared_ptr<Work>& work);
    Tween& beginTween(Node* target, Seconds duration, Easing easing);

    WorkList begun_;
};

} // namespace display
