/*
 * Begins tweens, delayed calls and repeating handlers, and registers each with the owner that
 * began it through own(). The methods differ mainly in their clock: tweens and plain delays use
 * the runtime's juggler, timeouts and intervals its timers, and frame handlers a juggler of their
 * own. The Task that comes back refers to the work weakly, so it can outlast it.
 */
#include "display/Owner.h"

#include "display/Runtime.h"

namespace display {
namespace {

// Never ends by itself: it runs until its task is cancelled or something else ends it.
class Ticker : public Animation {
public:
    explicit Ticker(std::function<void(Seconds)> callback) : callback_(std::move(callback)) {}

    void advance(Seconds elapsed) override { callback_(elapsed); }

private:
    std::function<void(Seconds)> callback_;
};

} // namespace

void Task::cancel() {
    // The locked pointer keeps the work alive while it ends; work that is already gone makes this
    // a no-op.
    if (const auto work = work_.lock())
        work->end();
}

bool Task::active() const {
    const auto work = work_.lock();
    return work && work->active();
}

Task Owner::own(const std::shared_ptr<Work>& work) {
    begun_.add(work->ownerLink_);
    return Task(work);
}

Tween& Owner::beginTween(Node* target, Seconds duration, Easing easing) {
    const auto tween = std::make_shared<Tween>(target, duration, easing);
    own(tween);
    return tween->on(Runtime::getInstance().juggler());
}

Tween& Owner::tween(Node& target, Seconds duration, Easing easing) {
    return beginTween(&target, duration, easing);
}

Tween& Owner::animate(Seconds duration, Easing easing, std::function<void(double)> update) {
    // Without a target the tween moves no node, and the update function does the work.
    return beginTween(nullptr, duration, easing).onUpdate(std::move(update));
}

Task Owner::delay(Seconds wait, Callback callback) {
    return delay(wait, std::move(callback), Runtime::getInstance().juggler());
}

Task Owner::delay(Seconds wait, Callback callback, Juggler& juggler) {
    return own(juggler.schedule(wait, std::move(callback)));
}

Task Owner::timeout(Seconds wait, Callback callback) {
    return delay(wait, std::move(callback), Runtime::getInstance().timers());
}

Task Owner::interval(Seconds period, Callback callback) {
    return own(Runtime::getInstance().timers().scheduleEvery(period, std::move(callback)));
}

Task Owner::everyFrame(Callback callback) {
    return everyAdvance(Runtime::getInstance().frameHandlers_,
                        [callback = std::move(callback)](Seconds) { callback(); });
}

Task Owner::everyAdvance(Juggler& juggler, std::function<void(Seconds)> callback) {
    const auto ticker = std::make_shared<Ticker>(std::move(callback));
    juggler.add(ticker);
    return own(ticker);
}

} // namespace display
