/*
 * Gives the game short ways to the device, the stage and the random numbers, and holds rules
 * shared by many places: scales for narrow stages, the choice of language, what a piece can do on
 * its tile, and which piece belongs to a level file's code. Device and stage come from the runtime
 * singleton, and both random generators from the device. No state is kept here between calls,
 * apart from the handlers that dragger attaches.
 */
#include "core/util/Util.h"

#include "core/objects/Animal.h"
#include "core/objects/AppleCoin.h"
#include "core/objects/Cookie.h"
#include "core/objects/Egg.h"
#include "core/objects/Flower.h"
#include "core/objects/Horseshoe.h"
#include "core/objects/IceCube.h"
#include "core/objects/LicoriceMonster.h"
#include "core/objects/Rock.h"
#include "core/objects/Tile.h"
#include "core/objects/Vegetable.h"
#include "core/objects/Wheel.h"
#include "core/pools/VegetablePool.h"
#include "core/util/Language.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "display/Runtime.h"
#include "sdk/SDK.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Util";

// One unit for each press, with y growing downwards. A key without a direction gives a step of
// zero.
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

double Util::narrowStageScale() {
    constexpr double ROOMY_WIDTH = 1280;
    // A stage 960 wide gives 0.75, and one of 1280 or more gives 1.
    return std::min(1.0, Constants::STAGE_WIDTH / ROOMY_WIDTH);
}

double Util::fitScale(double width) {
    constexpr double MARGIN = 12;
    // The margin is kept free on both sides: on a stage 800 wide, a board of 1000 gets 776 / 1000
    // = 0.776.
    return std::min(1.0, (Constants::STAGE_WIDTH - 2 * MARGIN) / width);
}

std::string Util::getLanguage() {
    const std::string saved = SharedUtil::loadLanguage();
    Log::d(TAG, "saved: {}", saved);
    // The order of the list is the order of preference. Codes are compared whole, so "de" chooses
    // German but a longer form of it would not.
    for (const std::string& code : {saved, device().info.language}) {
        if (std::ranges::count(Language::CODES, code) > 0)
            return code;
    }
    return std::string(Language::ENGLISH);
}

int Util::saturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, because an int sum past the range is undefined: 2147483647 + 1 stays at
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int Util::weekday() {
    return device().clock.localTime().weekday;
}

bool Util::isMoveableItem(const Item* item) {
    return item && item->tile() && item->tile()->isFree() && item->isMovable();
}

bool Util::isMatchableItem(const Item* item) {
    // Does not ask whether the tile is free, as isMoveableItem does, so a piece that is held in
    // place can still match. Animals can move but do not match.
    return item && item->tile() && !item->tile()->isVerezBars() && item->isMovable() && !item->isAnimal();
}

bool Util::isMutableItem(const Item* item) {
    return item && item->tile() && item->isMutatable();
}

std::shared_ptr<Item> Util::getPresetItem(ItemType drawn, ItemType preset) {
    // The drawn kind wins if the preset is ITEM, or if the preset is a vegetable and the drawn
    // kind is not. A preset rock stays a rock whatever was drawn, and a preset vegetable gives way
    // to a drawn egg but not to another vegetable.
    const ItemType code =
        preset == ITEM || (isVegetableKind(preset) && !isVegetableKind(drawn)) ? drawn : preset;
    const auto within = [code](ItemType first, ItemType last) { return code >= first && code <= last; };
    VegetablePool& vegetables = VegetablePool::getInstance();

    if (isVegetableKind(code))
        return vegetables.getVegetable(code);
    // The code's distance from the first sparkling kind is applied to the plain kinds: two after
    // sparkling broccoli becomes two after broccoli. Both series must keep the same order in the
    // enum, as must the wheels below, which count from the potato.
    if (within(ITEM_SPARKLING_BROCCOLI, ITEM_SPARKLING_WATER))
        return vegetables.getVegetable(ItemType(code - ITEM_SPARKLING_BROCCOLI + ITEM_BROCCOLI), true);
    if (within(ITEM_WHEEL_POTATO, ITEM_WHEEL_WATER))
        return std::make_shared<Wheel>(ItemType(code - ITEM_WHEEL_POTATO + ITEM_POTATO));
    if (within(ITEM_COW, ITEM_PIG))
        return std::make_shared<Animal>(code);
    if (within(ITEM_EGG, ITEM_EGG_3))
        return std::make_shared<Egg>(code - ITEM_EGG);

    switch (code) {
    case ITEM_SPARKLING:
        return vegetables.getVegetable(drawn, true);
    case ITEM_WHEEL:
        return std::make_shared<Wheel>(drawn);
    // The wheel range above starts at the potato, so the broccoli wheel has a case of its own.
    case ITEM_WHEEL_BROCCOLI:
        return std::make_shared<Wheel>(ITEM_BROCCOLI);
    case ITEM_HORSESHOE:
        return std::make_shared<Horseshoe>();
    case ITEM_ICECUBE:
        return std::make_shared<IceCube>();
    case ITEM_FLOWER:
        return std::make_shared<Flower>();
    case ITEM_ROCK:
        return std::make_shared<Rock>();
    case ITEM_PLANT_WITHERED:
        return std::make_shared<Cookie>();
    case ITEM_LICORICE_MONSTER:
        return std::make_shared<LicoriceMonster>();
    case ITEM_APPLE_COIN:
        return std::make_shared<AppleCoin>();
    default:
        // An unknown code is logged and replaced by a broccoli, so a wrong entry in a level file
        // still yields a piece.
        Log::d(TAG, "strange type: {}", static_cast<int>(code));
        return vegetables.getVegetable(ITEM_BROCCOLI);
    }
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
        Log::d(TAG, "Position - {}: x:{} y: {}", typeid(object).name(), object.x(), object.y());
    };
    object.on(TOUCH, [&object, moveBy](Touch& touch) {
        // Both points are converted before they are subtracted, so the step is measured in the
        // node's own coordinates and not in those of the touch.
        moveBy(object.globalToLocal(touch.position) - object.globalToLocal(touch.previous), touch);
    });
    stage().on(display::KEY_DOWN, object, [moveBy](display::KeyPress& press) {
        // The back key is passed over and not marked as stopped. Other keys are, even those for
        // which nudgeOf gives no step.
        if (press.key != display::Key::back)
            moveBy(nudgeOf(press.key), press);
    });
}

} // namespace harvelle
