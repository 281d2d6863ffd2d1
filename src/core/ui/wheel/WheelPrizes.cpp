/*
 * Settles which prize a rotation means and keeps it as due between payment and payout.
 */
#include "core/ui/wheel/WheelPrizes.h"

#include "core/ui/HUD.h"
#include "core/ui/shop/ChineseSuccessfullPayFuctions.h"
#include "core/util/SharedUtil.h"

#include <cmath>
#include <numbers>

namespace harvelle::WheelPrizes {
namespace {

constexpr int COUNT = SEGMENTS.size();
constexpr double POINTER_ANGLE = 0.29 * std::numbers::pi;

void grant(const Prize& prize) {
    if (prize.article.empty())
        HUD::getHUDInstance().addApples(prize.amount);
    else
        ChineseSuccessfullPayFuctions::onSuccessfullPay(prize.article);
}

} // namespace

int segmentAt(double rotation) {
    // Rotation 0 gives 0.145 turns, times 8 is 1.16: segment 1. At half pi, -0.105 wraps to 0.895,
    // segment 7. The final remainder catches a fraction rounded up to 1.
    const double turns = (POINTER_ANGLE - rotation) / (2 * std::numbers::pi);
    return static_cast<int>((turns - std::floor(turns)) * COUNT) % COUNT;
}

bool payForSpin(int segment) {
    // Read first, since freeDailyGameDone uses up the free spin.
    const bool isFree = SharedUtil::isDailyGameTime();
    return HUD::getHUDInstance().buy(isFree ? 0 : PRICE, [&] {
        if (isFree)
            SharedUtil::freeDailyGameDone();
        SharedUtil::saveWheelPrizeDue(segment);
    });
}

void collect() {
    const std::optional<int> segment = SharedUtil::loadWheelPrizeDue();
    if (!segment)
        return;
    // Grant and clearing are one write, so a prize cannot be paid twice. A stored number outside
    // the table grants nothing but is cleared too.
    SharedUtil::transaction([&] {
        if (*segment >= 0 && *segment < COUNT)
            grant(SEGMENTS[*segment]);
        SharedUtil::saveWheelPrizeDue(std::nullopt);
    });
}

} // namespace harvelle::WheelPrizes
