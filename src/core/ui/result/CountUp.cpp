/*
 * Runs a reward count on a fixed number of timer ticks and sends a pooled picture flying on every
 * fourth one. `tick_` is not set back, so a layer serves for a single count.
 */
#include "core/ui/result/CountUp.h"

#include "Game.h"
#include "core/pools/ImagePool.h"
#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

constexpr int TICKS = 80;
constexpr auto TICK_TIME = 25ms;
constexpr int TICKS_PER_FLIGHT = 4;
constexpr Seconds FLIGHT_TIME = 0.7s;

} // namespace

CountUp::CountUp(Flight flight) : flight_(flight) {
    setTouchable(false);
}

void CountUp::start(int total, std::function<void(int)> show) {
    playSound("apples");
    timer_ = interval(TICK_TIME, [this, total, show = std::move(show)] {
        // Multiplying before dividing keeps the steps even and the end exact: a total of 50 gives
        // 0 at tick 1, 5 at tick 8 and 50 at tick 80.
        show(total * ++tick_ / TICKS);
        if (tick_ % TICKS_PER_FLIGHT == 0)
            fly();
        if (tick_ == TICKS)
            timer_.cancel();
    });
}

void CountUp::fly() {
    // With no picture to be had from the pool, this flight is left out and the count goes on.
    const std::shared_ptr<Image> image = flight_.pool.checkOut();
    if (!image)
        return;
    addChild(image);
    image->alignPivot();
    image->setScale(flight_.scale);
    image->setPosition(flight_.from);
    tween(*image, FLIGHT_TIME).to(Prop::x, flight_.to.x);
    // Easing only y is what bends the path.
    tween(*image, FLIGHT_TIME, Transition::easeOut).to(Prop::y, flight_.to.y);

    // The picture goes back to its pool even when the box goes first.
    Game::getInstance().delay(FLIGHT_TIME, [&pool = flight_.pool, image] { pool.checkIn(*image); });
}

} // namespace harvelle
