/*
 * Carries out the boosters: one chosen on the panel borrows the board while it waits for the
 * player, and has to hand it back. The tornado, the watering can and the gift act at once; the
 * others are armed, wait for a piece or a row, and can be called off until then. finish() frees
 * the panel and takes one from the stock, while the board goes on separately through letFall() or
 * checkForMoves(). A path without such a call would leave the board in a state where the tick does
 * nothing.
 */
#include "core/screens/game/Boosters.h"

#include "core/entities/Booster.h"
#include "core/events/BoosterEvent.h"
#include "core/objects/Egg.h"
#include "core/objects/Horseshoe.h"
#include "core/objects/LickingMouth.h"
#include "core/objects/Tornado.h"
#include "core/objects/Vegetable.h"
#include "core/objects/WateringCan.h"
#include "core/objects/Wheel.h"
#include "core/particles/TornadoParticle.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/ingame/ShoutOut.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "core/util/VerezTracker.h"

namespace harvelle {

namespace {

constexpr Seconds DIM_TIME = 0.3s;
constexpr Seconds GIFT_GROWN = 1s;
constexpr Seconds GIFT_OPENS = 1.5s;
constexpr Seconds GIFT_GONE = 2s;

std::shared_ptr<Item> drawGift(ItemType kind) {
    switch (Util::random().below(3)) {
    case 0:
        return PieceFactory::createSparklingItem(kind);
    case 1:
        return std::make_shared<Horseshoe>();
    default:
        return std::make_shared<Wheel>(kind);
    }
}

} // namespace

// The dark sheet becomes the attempt's lowest child, so it dims what lies behind the board and not
// the board itself.
Boosters::Boosters(Attempt& attempt)
    : Concern(attempt),
      overlay_(attempt.addChildAt(std::make_shared<Quad>(Util::stageRect().size(), 0x333333), 0)),
      tractor_(attempt) {
    overlay_.setAlpha(0);
    overlay_.setTouchable(false);
}

void Boosters::listen() {
    GameUI& ui = attempt_.ui();
    ui.on(BoosterEvent::BOOSTER_ON, attempt_,
          [this](const BoosterEvent& event) { onBoosterActive(event.type); });
    ui.on(BoosterEvent::BOOSTER_OFF, attempt_, [this] { onBoosterInactive(); });
    board_.on(BoosterEvent::TRACTOR_TRIGGERED, [this](TractorRow chosen) { onBoosterTractor(chosen.row); });
}

void Boosters::onBoosterActive(BoosterType type) {
    // Until the last booster is charged, its button still shows the stock from before it.
    if (!attempt_.waitsForPlayer() || charging_)
        return attempt_.ui().resetBoosterPosition();

    dim(true);
    attempt_.removeTutorial();
    attempt_.lendToBooster();
    switch (type) {
    case BOOSTER_TORNADO:
        return onBoosterTornado();
    case BOOSTER_WATERING_CAN:
        return onBoosterWateringCan();
    case BOOSTER_GIFT:
        return onBoosterGiftBox();
    case BOOSTER_TRACTOR:
        tractor_.showTriggers();
        [[fallthrough]];
    default:
        // Set only for a booster that still waits for its target; onBoosterInactive() tells by it
        // whether the board may be given back.
        armed_ = type;
    }
}

void Boosters::onBoosterInactive() {
    dim(false);
    // A booster that has begun to act keeps the board until it is done.
    if (!armed_)
        return;
    armed_.reset();
    tractor_.hideTriggers();
    attempt_.giveBackToPlayer();
}

void Boosters::onBoosterSickle(Item& item) {
    VerezTracker::boosterLickingMouthUsed();
    // Disarmed before the mouth sets to work, so a BOOSTER_OFF that comes within the next second
    // no longer gives the board back.
    armed_.reset();
    attempt_.keepStill();

    const Tile& tile = *item.tile();
    attempt_.aboveBoard().add<LickingMouth>().setPosition({tile.x(), tile.bounds().y + 50});
    attempt_.delay(1s, [this, &tile] {
        attempt_.effects.doDust(tile.position(), {10, 10});
        attempt_.effects.award(tile, Constants::POINTS_PER_ITEM);
        if (Egg* egg = as<Egg>(tile.item()))
            attempt_.hatchery.crack(*egg);
        else
            attempt_.removal.removeOrMutateItem(tile.item());
        finish(BOOSTER_SICKLE);
        attempt_.letFall();
    });
}

void Boosters::onBoosterTractor(int row) {
    VerezTracker::boosterMixerUsed();
    armed_.reset();
    attempt_.ui().boosterPanelTouchable(false);
    attempt_.pause();
    tractor_.drive(row, [this] {
        attempt_.resume();
        finish(BOOSTER_TRACTOR);
        attempt_.letFall();
    });
}

void Boosters::onBoosterTornado() {
    VerezTracker::boosterTornadoUsed();
    attempt_.ui().boosterPanelTouchable(false);

    int points = 0;
    for (const Tile* tile : board_.visibleTiles()) {
        Item* item = tile->item();
        if (!item || item->isAnimal())
            continue;
        points += Constants::POINTS_PER_ITEM;
        // Special pieces are blown away unfired; one that stays under its cover keeps its power.
        if (tile->isFree())
            item->isTriggered = true;
        attempt_.removal.removeOrMutateItem(item);
    }

    const Rect grid = board_.localBounds();
    attempt_.effects.doDust(grid.center(), {grid.width / 2, grid.height / 2});
    // The whole sum is shown once, at the middle of the list of visible tiles: of 63 tiles, the
    // one at index 31. There must be at least one.
    attempt_.effects.award(*board_.visibleTiles()[board_.visibleTiles().size() / 2], points);

    playSound("tornado");
    const std::string cheer = std::to_string(1 + Util::decoration().below(2));
    ShoutOut::doShoutOut(Language::getString("SOUND_TORNADO_" + cheer), 3s, "tornado" + cheer);
    attempt_.foreground().add<Tornado>(board_.bounds().x, board_.bounds().right());
    attempt_.foreground().add<TornadoParticle>().setPosition(Util::stageRect().center());

    // The board falls after the sweep, but the panel stays shut until finish() runs at 3 s.
    attempt_.delay(Tornado::SWEEP_TIME, [this] { attempt_.letFall(); });
    attempt_.delay(3s, [this] { finish(BOOSTER_TORNADO); });
}

void Boosters::onBoosterGiftBox() {
    VerezTracker::boosterGiftBoxUsed();
    GameUI& ui = attempt_.ui();
    Tile* first = drawGiftCell(nullptr);
    Tile* second = first ? drawGiftCell(first) : nullptr;
    // Without two plain vegetables the gift is called off and nothing is taken from the stock. The
    // button goes back at once if none was found, and after 0.5 s if one was.
    if (!second) {
        dim(false);
        attempt_.delay(first ? 0.5s : 0s, [&ui] { ui.resetBoosterPosition(); });
        return attempt_.giveBackToPlayer();
    }

    ui.boosterPanelTouchable(false);
    wrapGift(*first);
    wrapGift(*second);
    // finish() charges the stock 0.3 s later, at 1.8 s, so that is done before the board is
    // checked and back in play from 2 s on.
    attempt_.delay(GIFT_OPENS, [this] {
        playSound("giftbox_pop");
        finish(BOOSTER_GIFT);
    });
    // Nothing falls, but a horseshoe may have taken the place of a piece of the only move.
    attempt_.delay(GIFT_GONE, [this] { attempt_.checkForMoves(); });
}

void Boosters::onBoosterWateringCan() {
    VerezTracker::boosterMilkCanUsed();
    attempt_.foreground().add<WateringCan>(Util::stageRect().center());
    attempt_.delay(1s, [this] {
        for (const Tile* tile : board_.visibleTiles()) {
            if (tile->item() && tile->item()->type() == ITEM_FLOWER)
                attempt_.removal.removeOrMutateItem(tile->item());
        }
        finish(BOOSTER_WATERING_CAN);
        attempt_.letFall();
    });
}

// Draws tiles at random until one holds a plain vegetable and is not the excepted one. The limit
// of 1000 draws ends the search on a board that has none; in rare cases null can also mean that
// one was missed.
Tile* Boosters::drawGiftCell(const Tile* except) const {
    constexpr int MOST_DRAWS = 1000;
    for (int draws = 0; draws < MOST_DRAWS; ++draws) {
        Tile& tile = board_.randomTile();
        if (&tile != except && isPlainVegetable(tile.item()))
            return &tile;
    }
    return nullptr;
}

void Boosters::wrapGift(Tile& tile) {
    // The new piece is on the board from the start but has no width until the box is fully grown
    // at 1 s. The box then fades from 1.5 s to 2 s and uncovers it.
    Item& present = board_.put(drawGift(tile.item()->type()), tile);
    present.setScaleX(0);

    Image& box = attempt_.aboveBoard().addImage("gift", tile.position() - Point{0, 5}, Anchor::center);
    box.setScale(0);
    box.tween(GIFT_GROWN, Transition::easeOutElastic).scaleTo(1).then([&present] { present.setScaleX(1); });
    box.tween(GIFT_GONE - GIFT_OPENS)
        .after(GIFT_OPENS)
        .scaleTo(1.2)
        .fadeTo(0)
        .onStart([this, at = box.position()] {
            attempt_.effects.doDust(at, {50, 50});
        })
        .thenDispose();
}

void Boosters::dim(bool on) {
    overlay_.stopTweens();
    overlay_.tween(DIM_TIME).fadeTo(on ? 0.7 : 0);
}

void Boosters::finish(BoosterType type) {
    GameUI& ui = attempt_.ui();
    dim(false);
    ui.resetBoosterPosition();
    ui.boosterPanelTouchable(true);
    // The panel takes touches again at once, but the stock is lowered only when the sheet has
    // faded. Until then charging_ turns away a booster chosen by the old number: with 1 left, the
    // last one could otherwise be used twice.
    charging_ = true;
    attempt_.delay(DIM_TIME, [this, &ui, type] {
        Booster stock(type);
        stock.setInventory(stock.inventory() - 1);
        ui.boosterInitUI();
        charging_ = false;
    });
}

} // namespace harvelle
