/*
 * Builds the column of buttons and turns touches on them into events or a call for an empty
 * booster. The list points to the panel's own children, so `initUI` drops both together, and a
 * view fetched earlier must not be used after it.
 */
#include "core/ui/ingame/BoostersPanel.h"

#include "core/events/BoosterEvent.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/util/SharedUtil.h"

namespace harvelle {
namespace {

constexpr BoosterType ORDER[] = {BOOSTER_SICKLE, BOOSTER_TRACTOR, BOOSTER_TORNADO, BOOSTER_GIFT,
                                 BOOSTER_WATERING_CAN};
constexpr double GAP = 18;

} // namespace

BoostersPanel::BoostersPanel(std::function<void(BoosterType)> onEmpty) : onEmpty_(std::move(onEmpty)) {
    initUI();
}

void BoostersPanel::initUI() {
    disposeChildren();
    buttons_.clear();
    for (const BoosterType type : ORDER) {
        const Booster booster = SharedUtil::fetchBooster(type);
        if (booster.isLocked())
            continue;
        BoosterInGame& button = add<BoosterInGame>(booster);
        // Stacks on the last button made, so a locked booster leaves no hole: after a bottom edge
        // at 90 the next button starts at 108.
        button.setY(buttons_.empty() ? 0 : buttons_.back()->bounds().bottom() + GAP);
        button.on(TOUCH, [this, &button](const Touch& touch) {
            if (touch.phase == TouchPhase::began)
                onTouch(button);
        });
        buttons_.push_back(&button);
    }
}

BoosterInGame* BoostersPanel::getBoosterView(BoosterType type) const {
    for (BoosterInGame* button : buttons_) {
        if (button->booster().type() == type)
            return button;
    }
    return nullptr;
}

void BoostersPanel::resetBoostersPos() {
    for (BoosterInGame* button : buttons_)
        button->setActive(false);
}

void BoostersPanel::onTouch(BoosterInGame& button) {
    const Booster booster = button.booster();
    // Has to be read before the reset, which makes every button inactive.
    const bool wasActive = button.active();
    resetBoostersPos();
    // Stock is checked first, so a touch on an active button whose stock has run out calls
    // `onEmpty_` and sends no BOOSTER_OFF.
    if (booster.inventory() == 0) {
        onEmpty_(booster.type());
    } else if (wasActive) {
        dispatch(BoosterEvent::BOOSTER_OFF, {booster.type()});
    } else {
        button.setActive(true);
        dispatch(BoosterEvent::BOOSTER_ON, {booster.type()});
    }
}

} // namespace harvelle
