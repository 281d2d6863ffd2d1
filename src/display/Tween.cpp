/*
 * Moves a node's properties from the values they hold at the start to given end values. The
 * chained calls mostly record settings, and advance does the work at each step: it counts off the
 * delay, has begin read the start values once, turns the time played into an eased share and sets
 * the tracks from it. As onStart and onUpdate may end the tween, active() is asked again after
 * each.
 */
#include "display/Tween.h"

#include "display/Node.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace display {
namespace {

struct Accessors {
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// The value of a Prop is the index into this table, so the two must keep the same order.
const Accessors& accessorsOf(Prop property) {
    static constexpr std::array<Accessors, 6> BY_PROPERTY{{
        {&Node::x, &Node::setX},
        {&Node::y, &Node::setY},
        {&Node::scaleX, &Node::setScaleX},
        {&Node::scaleY, &Node::setScaleY},
        {&Node::rotation, &Node::setRotation},
        {&Node::alpha, &Node::setAlpha},
    }};
    return BY_PROPERTY[static_cast<std::size_t>(property)];
}

/// An easing that all but reaches the start or the end is taken to mean it.
double snapped(double share) {
    const double whole = std::round(share);
    return std::abs(share - whole) < 1e-9 ? whole : share;
}

} // namespace

// The duration is at least TIME_TOLERANCE because easedShare divides by it.
Tween::Tween(Node* target, Seconds duration, Easing easing)
    : target_(target), duration_(std::max(duration, TIME_TOLERANCE)), easing_(easing) {
    if (target_)
        target_->movers_.add(targetLink_);
}

// Without a target no track is kept, so the loops over the tracks can use target_ unchecked.
Tween& Tween::to(Prop property, double value) {
    if (target_)
        tracks_.push_back({property, value, value});
    return *this;
}

Tween& Tween::moveTo(Point position) {
    return to(Prop::x, position.x).to(Prop::y, position.y);
}

Tween& Tween::scaleTo(double scale) {
    return to(Prop::scaleX, scale).to(Prop::scaleY, scale);
}

Tween& Tween::fadeTo(double alpha) {
    return to(Prop::alpha, alpha);
}

Tween& Tween::after(Seconds delay) {
    played_ = -delay;
    return *this;
}

Tween& Tween::repeat(int count) {
    plays_ = count;
    return *this;
}

Tween& Tween::yoyo(int count) {
    yoyo_ = true;
    return repeat(count);
}

Tween& Tween::on(Juggler& juggler) {
    // Keeps the tween alive in case the old juggler holds the last reference to it.
    auto self = shared_from_this();
    if (juggler_)
        juggler_->remove(*this);
    juggler_ = &juggler;
    juggler.add(std::move(self));
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void(double)> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::then(Callback callback) {
    then_ = std::move(callback);
    return *this;
}

Tween& Tween::thenDispose() {
    disposes_ = true;
    return *this;
}

Task Tween::task() {
    return Task(weak_from_this());
}

void Tween::advance(Seconds elapsed) {
    played_ += elapsed;
    if (played_ < -TIME_TOLERANCE)
        return;
    if (!begun_)
        begin();
    if (!active())
        return;

    const bool finished = plays_ != FOREVER && played_ >= duration_ * plays_ - TIME_TOLERANCE;
    const double share = easedShare(played_, finished);
    for (const Track& track : tracks_)
        (target_->*accessorsOf(track.property).set)(std::lerp(track.from, track.to, share));
    if (onUpdate_)
        onUpdate_(share);
    if (finished && active())
        finish();
}

void Tween::begin() {
    begun_ = true;
    if (onStart_)
        onStart_();
    if (!active())
        return;
    for (Track& track : tracks_)
        track.from = (target_->*accessorsOf(track.property).get)();
}

// With yoyo and a duration of 2, a time of 2.5 is 1.25 plays: play 1 is a quarter done and runs
// backwards, so 0.75 is eased. Once finished, the last play counts as complete, where rounding
// down could start another at share 0.
double Tween::easedShare(Seconds played, bool finished) const {
    const double plays = std::max(played / duration_, 0.0);
    const double play = finished ? plays_ - 1 : std::floor(plays);
    const double share = finished ? 1 : plays - play;
    const bool backwards = yoyo_ && std::fmod(play, 2) == 1;
    return snapped(easing_(backwards ? 1 - share : share));
}

void Tween::finish() {
    // Taken before then_ runs, so that the node still exists afterwards even if the callback drops
    // it.
    const auto disposed = disposes_ && target_ ? target_->weak_from_this().lock() : nullptr;
    end();
    if (then_)
        then_();
    if (disposed)
        disposed->dispose();
}

} // namespace display
