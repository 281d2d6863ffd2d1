#pragma once

#include "display/Work.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace display {

using platform::FRAME;
using platform::Seconds;
using Callback = std::function<void()>;

/// Times closer than this count as equal, so that eighteen frames make 0.3 s.
inline constexpr Seconds TIME_TOLERANCE{1e-6};

class Juggler;

/// Work that moves with every advance of a clock.
class Animation : public Work {
public:
    virtual void advance(Seconds elapsed) = 0;

private:
    friend class Juggler;
    std::uint64_t order_ = 0;
};

/// A clock that advances the tweens, delayed calls and animations put on it, in the order in which they were
/// added. What is added during an advance first moves in the next one.
class Juggler {
public:
    /// How the calls that fall due within one advance are ordered.
    enum class CallOrder { added, due };

    explicit Juggler(CallOrder callOrder);
    Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    void advance(Seconds elapsed);

    /// All the time that it has been advanced by.
    Seconds time() const { return time_; }

    /// How long the first waiting call has yet to wait.
    Seconds untilNextCall() const;

    void add(std::shared_ptr<Animation> animation);
    void remove(const Animation& animation);

    /// A waiting call costs nothing until it is due.
    std::shared_ptr<Work> schedule(Seconds wait, Callback callback);
    std::shared_ptr<Work> scheduleEvery(Seconds period, Callback callback);

    /// Lets go of the work that has ended, and so of all that its callbacks hold. Every advance does so too.
    void sweep();

private:
    class Call;
    class Calls;

    void advanceAnimations(Seconds elapsed, std::size_t& next, std::uint64_t before);

    CallOrder callOrder_;
    Seconds time_{};
    std::uint64_t added_ = 0;
    std::vector<std::shared_ptr<Animation>> animations_;
    std::unique_ptr<Calls> calls_;
};

} // namespace display
