/*
 * Keeps the scrolled position y_ apart from the sway offset. Drags, coasting, glides and sway all
 * end in scrollTo(), which clamps, places the map and reports the move.
 */
#include "core/screens/mapscreen/MapScroller.h"

#include "Constants.h"
#include "core/util/Util.h"

#include <algorithm>
#include <cmath>

namespace harvelle {
namespace {

constexpr double STAGE_MIDDLE = Constants::STAGE_HEIGHT / 2.0;
constexpr double COAST_KEPT_PER_FRAME = 0.96;
constexpr double SWAY_PER_G = 50;
constexpr double SWAY_FOLLOWED_PER_FRAME = 0.2;

} // namespace

MapScroller::MapScroller(Node& map, double mapHeight, Callback onMoved)
    : map_(map), upperBorder_(mapHeight), onMoved_(std::move(onMoved)) {
    map.on(TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void MapScroller::jumpTo(double mapY) {
    // A point appears at y_ + mapY, so on a stage 960 high a mapY of -1500 needs 480 + 1500 =
    // 1980.
    scrollTo(STAGE_MIDDLE - mapY);
}

void MapScroller::glideTo(double mapY) {
    animate(2s, Transition::easeInOut, [this, from = y_, to = STAGE_MIDDLE - mapY](double share) {
        scrollTo(std::lerp(from, to, share));
    });
}

void MapScroller::startSway() {
    if (!swaying_.active() && Util::device().system.acceleration())
        swaying_ = everyFrame([this] { sway(); });
}

void MapScroller::stopSway() {
    swaying_.cancel();
    swayOffset_ = {};
    scrollTo(y_);
}

void MapScroller::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        coasting_.cancel();
        tab_ = static_cast<int>(touch.position.y);
        mapOrigin_ = static_cast<int>(y_);
        lastY_ = y_;
    } else if (touch.phase == TouchPhase::moved) {
        lastY_ = y_;
        scrollTo(mapOrigin_ - (tab_ - touch.position.y));
    } else {
        // The last drag step, negated: from 1000 to 1012 gives -12, which coast() subtracts, so
        // the map runs on the same way.
        speed_ = static_cast<int>(lastY_ - y_);
        coasting_.cancel();
        coasting_ = everyFrame([this] { coast(); });
    }
}

void MapScroller::coast() {
    const double before = y_;
    scrollTo(y_ - speed_);
    // Truncation brings the speed down to 0 (10 becomes 9, 1 becomes 0); then y_ no longer changes
    // and the task ends, as it does at a border.
    speed_ = static_cast<int>(speed_ * COAST_KEPT_PER_FRAME);
    if (y_ == before)
        coasting_.cancel();
}

void MapScroller::sway() {
    const auto tilt = Util::device().system.acceleration().value_or(platform::Acceleration{});
    const Point goal = Point{tilt.x, -tilt.y} * SWAY_PER_G;
    swayOffset_ = swayOffset_ + (goal - swayOffset_) * SWAY_FOLLOWED_PER_FRAME;
    scrollTo(y_);
}

void MapScroller::scrollTo(double y) {
    y_ = inFrame(y);
    if (y_ != y)
        lastY_ = y_; // a drag against an end does not coast
    // Clamped a second time, so that vertical sway does not uncover the stage at either end. The
    // sway never enters y_, which lets stopSway() drop it.
    map_.setPosition({swayOffset_.x, inFrame(y_ + swayOffset_.y)});
    onMoved_();
}

double MapScroller::inFrame(double y) const {
    // The lower limit is applied last and wins if the map is shorter than the stage.
    return std::max<double>(std::min(y, upperBorder_), Constants::STAGE_HEIGHT);
}

} // namespace harvelle
