#include "display/Juggler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace display {
namespace {

constexpr Seconds SHORTEST_PERIOD{0.001};

} // namespace

/// The calls that wait, by due time and then in the order of adding.
class Juggler::Calls {
public:
    using Key = std::pair<Seconds, std::uint64_t>;

    std::map<Key, std::shared_ptr<Call>> waiting;
    std::vector<std::shared_ptr<Call>> cancelled;

    void add(std::shared_ptr<Call> call);

    /// Takes out the first call that is due by `time` and was added before `order`; null if there is none.
    std::shared_ptr<Call> takeDue(Seconds time, std::uint64_t order);
};

class Juggler::Call : public Work {
public:
    Call(Calls& calls, Calls::Key key, Callback callback)
        : key(std::move(key)), calls_(calls), callback_(std::move(callback)) {}

    /// A repeating call is back in the queue, and any other has ended, by the time its callback runs.
    static void run(const std::shared_ptr<Call>& call) {
        if (!call->active())
            return;
        if (call->period) {
            call->key.first += *call->period;
            call->calls_.add(call);
        } else {
            call->end();
        }
        call->callback_();
    }

    Calls::Key key;
    std::optional<Seconds> period;

private:
    void onEnded() override {
        if (auto entry = calls_.waiting.extract(key))
            calls_.cancelled.push_back(std::move(entry.mapped()));
    }

    Calls& calls_;
    Callback callback_;
};

void Juggler::Calls::add(std::shared_ptr<Call> call) {
    const Key key = call->key;
    waiting.emplace(key, std::move(call));
}

std::shared_ptr<Juggler::Call> Juggler::Calls::takeDue(Seconds time, std::uint64_t order) {
    for (auto it = waiting.begin(); it != waiting.end() && it->first.first <= time + TIME_TOLERANCE; ++it) {
        if (it->first.second < order)
            return std::move(waiting.extract(it).mapped());
    }
    return nullptr;
}

Juggler::Juggler(CallOrder callOrder) : callOrder_(callOrder), calls_(std::make_unique<Calls>()) {}

Juggler::Juggler() : Juggler(CallOrder::added) {}

Juggler::~Juggler() {
    while (!calls_->waiting.empty())
        calls_->waiting.begin()->second->end();
    for (const auto& animation : animations_) {
        if (animation)
            animation->end();
    }
    sweep();
}

void Juggler::advance(Seconds elapsed) {
    time_ += elapsed;
    const std::uint64_t firstNew = added_;
    std::size_t nextAnimation = 0;

    if (callOrder_ == CallOrder::added) {
        std::vector<std::shared_ptr<Call>> due;
        while (auto call = calls_->takeDue(time_, firstNew))
            due.push_back(std::move(call));
        std::ranges::sort(due, {}, [](const auto& call) { return call->key.second; });
        for (const auto& call : due) {
            advanceAnimations(elapsed, nextAnimation, call->key.second);
            Call::run(call);
        }
    } else {
        while (const auto call = calls_->takeDue(time_, firstNew))
            Call::run(call);
    }
    advanceAnimations(elapsed, nextAnimation, firstNew);
    sweep();
}

void Juggler::advanceAnimations(Seconds elapsed, std::size_t& next, std::uint64_t before) {
    for (; next < animations_.size(); ++next) {
        Animation* animation = animations_[next].get();
        if (!animation || !animation->active())
            continue;
        if (animation->order_ >= before)
            return;
        animation->advance(elapsed);
    }
}

Seconds Juggler::untilNextCall() const {
    return calls_->waiting.empty() ? Seconds::max() : calls_->waiting.begin()->first.first - time_;
}

void Juggler::add(std::shared_ptr<Animation> animation) {
    animation->order_ = added_++;
    animations_.push_back(std::move(animation));
}

void Juggler::remove(const Animation& animation) {
    // Its place stays until the sweep, because an advance may be under way.
    const auto found = std::find_if(animations_.rbegin(), animations_.rend(),
                                    [&](const auto& held) { return held.get() == &animation; });
    if (found != animations_.rend())
        found->reset();
}

std::shared_ptr<Work> Juggler::schedule(Seconds wait, Callback callback) {
    auto call = std::make_shared<Call>(*calls_, Calls::Key{time_ + wait, added_++}, std::move(callback));
    calls_->add(call);
    return call;
}

std::shared_ptr<Work> Juggler::scheduleEvery(Seconds period, Callback callback) {
    auto call = std::static_pointer_cast<Call>(schedule(period, std::move(callback)));
    call->period = std::max(period, SHORTEST_PERIOD);
    return call;
}

void Juggler::sweep() {
    // What a callback holds may begin or end work as it goes, so it goes only once the lists are in order.
    const auto cancelled = std::exchange(calls_->cancelled, {});
    std::vector<std::shared_ptr<Animation>> ended;
    for (auto& animation : animations_) {
        if (animation && !animation->active())
            ended.push_back(std::move(animation));
    }
    std::erase(animations_, nullptr);
}

} // namespace display
