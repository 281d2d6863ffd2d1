/*
 * Draws the disc from WheelPrizes::SEGMENTS and animates a won prize. prizes_ keeps the order of
 * the segments, so a segment number is also its index. showPrize works in the wheel's own
 * coordinates and reads its rotation once, so the wheel must stand still until the prize is back.
 */
#include "core/ui/wheel/PrizeWheel.h"

#include "Fonts.h"
#include "core/ui/RotatingLight.h"
#include "core/ui/wheel/WheelPrizes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harvelle {
namespace {

using std::numbers::pi;

/// Small pictures grow to this, so that no prize shrinks on its way to the hub.
constexpr double HUB_PRIZE_WIDTH = 110;

// Turns the node's top towards the hub: at the bottom of the disc, angle pi / 2, its rotation is
// 0.
void putOnSpoke(Node& node, double angle, double radius) {
    node.alignPivot();
    node.setPosition(Point{std::cos(angle), std::sin(angle)} * radius);
    node.setRotation(angle - pi / 2);
}

} // namespace

PrizeWheel::PrizeWheel() {
    setTouchable(false);
    addImage("loterywheel", {}, Anchor::center);
    // prizes_.size() is the index of the current segment, as the picture is pushed later. Segment
    // 0 is centred on 22.5 degrees and covers 0 to 45, the division segmentAt counts by.
    for (const auto& prize : WheelPrizes::SEGMENTS) {
        const double angle =
            (static_cast<double>(prizes_.size()) + 0.5) * 2 * pi / WheelPrizes::SEGMENTS.size();
        Image& picture = addImage(prize.picture);
        picture.scaleToWidth(80);
        putOnSpoke(picture, angle, 155);
        prizes_.push_back(&picture);
        if (prize.amount > 1)
            putOnSpoke(addLabel(std::to_string(prize.amount), {0, 0, 120, 40}, Fonts::white(32)), angle, 206);
    }
}

void PrizeWheel::showPrize(int segment) {
    Image& prize = *prizes_[segment];
    auto& light = add<RotatingLight>(false);
    light.setScale(0);
    // The light was added last and would otherwise cover the prize.
    prize.bringToFront();

    // The shorter way round to upright.
    const double turn = std::remainder(-rotation() - prize.rotation(), 2 * pi);
    const double hubScale = std::max(1.0, HUB_PRIZE_WIDTH / prize.texture().width());
    // At 0 the prize is at home, at 1 at the hub, which is the origin. The home values are copied
    // now because the pose overwrites them. A texture 100 wide grows from scale 0.8 to 1.1.
    const auto pose = [&prize, &light, turn, hubScale, home = prize.position(),
                       homeRotation = prize.rotation(), homeScale = prize.scaleX()](double lifted) {
        prize.setPosition(home * (1 - lifted));
        prize.setRotation(homeRotation + turn * lifted);
        prize.setScale(std::lerp(homeScale, hubScale, lifted));
        light.setPosition(prize.position());
        light.setScale(lifted);
    };
    animate(SHOW_STEP, Transition::easeInOut, pose);
    animate(SHOW_STEP, Transition::easeInOut, [pose](double share) { pose(1 - share); })
        .after(2 * SHOW_STEP)
        .then([&light] { light.dispose(); });
}

} // namespace harvelle
