#include "core/util/Util.h"

#include "core/ui/shop/BuyBoosterPopUp.h"
#include "core/util/Language.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "display/Runtime.h"
#include "sdk/SDK.h"

#include <algorithm>
#include <limits>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Util";

Point nudgeOf(display::Key key) {
    switch (key) {
    case display::Key::left:
        return {-1, 0};
    case display::Key::up:
        return {0, -1};
    case display::Key::right:
        return {1, 0};
    case display::Key::down:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

platform::Device& Util::device() {
    return display::Runtime::getInstance().device();
}

platform::Random& Util::random() {
    return device().random;
}

platform::Random& Util::decoration() {
    return device().decoration;
}

display::Stage& Util::stage() {
    return display::Runtime::getInstance().stage();
}

Rect Util::stageRect() {
    return {0, 0, static_cast<double>(Constants::STAGE_WIDTH), Constants::STAGE_HEIGHT};
}

double Util::fitScale(double width) {
    constexpr double MARGIN = 12;
    return std::min(1.0, (Constants::STAGE_WIDTH - 2 * MARGIN) / width);
}

std::string Util::getLanguage() {
    const std::string saved = SharedUtil::loadLanguage();
    Log::d(TAG, "saved: {}", saved);
    for (const std::string& code : {saved, device().info.language}) {
        if (std::ranges::count(Language::CODES, code) > 0)
            return code;
    }
    return std::string(Language::ENGLISH);
}

int Util::saturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int Util::weekday() {
    return device().clock.localTime().weekday;
}

std::shared_ptr<BuyBoosterPopUp> Util::generateBoosterBuyPopUp(BoosterType boosterType) {
    return std::make_shared<BuyBoosterPopUp>(boosterType);
}

bool Util::doAds() {
    return (Constants::IOS || Constants::ANDROID) && SharedUtil::adsEnabled();
}

void Util::showBanner() {
    SDK::showBanner("center", "down");
}

void Util::hideBanner() {
    SDK::hideBanner();
}

void Util::dragger(Node& object) {
    const auto moveBy = [&object](Point step, display::Stoppable& event) {
        event.stopped = true;
        object.setPosition(object.position() + step);
        Log::d(TAG, "Position - {}: x:{} y: {}", object.name(), object.x(), object.y());
    };
    object.on(TOUCH, [&object, moveBy](Touch& touch) {
        moveBy(object.globalToLocal(touch.position) - object.globalToLocal(touch.previous), touch);
    });
    stage().on(display::KEY_DOWN, object, [moveBy](display::KeyPress& press) {
        if (press.key != display::Key::back)
            moveBy(nudgeOf(press.key), press);
    });
}

} // namespace harvelle
