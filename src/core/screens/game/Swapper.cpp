/*
 * Follows a finger over the pieces and turns a long enough swipe into a swap of two neighbours.
 * swapItems trades their tiles at once and lets the pieces glide after. judgeWhenArrived answers
 * MOVING until the glide is over, then lets play fire specials or look for a run. A refused swap
 * goes back through swapItems too. dragged_ and other_ keep the pair alive until forgetSwap.
 */
#include "core/screens/game/Swapper.h"

#include "core/objects/Horseshoe.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <utility>

namespace harvelle {

namespace {

// Compared with squared distances, so a swipe must exceed about 54.8 units along one axis.
constexpr double SWIPE_THRESHOLD_SQUARED = 3000;
constexpr Seconds SWAP_TIME = 0.3s;

// The tile is handed over before the tweens run, so the board's data is ahead of the picture for
// SWAP_TIME.
Task glide(Item& item, Tile& to, double swell) {
    // A hint or a swap back may still be moving it.
    item.stopTweens();
    item.setScale(1);
    to.setItem(&item);

    item.tween(SWAP_TIME, CustomTransitions::easeBackToStartSmooth).scaleTo(swell);
    return item.tween(SWAP_TIME, Transition::easeInOut).moveTo(to.position()).task();
}

} // namespace

Swapper::Swapper(Attempt& attempt) : Concern(attempt) {
    board_.pieces().on(TOUCH, [this](const Touch& touch) { touchHandlerItems(touch); });
}

bool Swapper::isInReach(const Item* item) {
    return Util::isMoveableItem(item) && !item->tile()->isHidden();
}

bool Swapper::refuses(const Item& one, const Item& two) {
    const auto clash = [](const Item& horseshoe, const Item& other) {
        return horseshoe.type() == ITEM_HORSESHOE && (other.isEgg() || other.isAnimal());
    };
    return clash(one, two) || clash(two, one);
}

// Needs a swap to have been started, since it dereferences both pieces. The clock starts at the
// first arrival, even of a swap that is then refused, but only an accepted one counts as a move.
Swapper::Verdict Swapper::judgeWhenArrived() {
    if (motion_.active())
        return Verdict::MOVING;

    GameUI& ui = attempt_.ui();
    if (!std::exchange(clockStarted_, true))
        ui.timePanelStart();
    attempt_.possibleMoves.resetIdleTime();

    const Verdict verdict = play(*dragged_, *other_);
    if (verdict == Verdict::REFUSED)
        swapItems(*dragged_, *other_);
    else
        ui.moveMade();
    return verdict;
}

void Swapper::forgetSwap() {
    dragged_.reset();
    other_.reset();
}

void Swapper::touchHandlerItems(const Touch& touch) {
    auto* item = dynamic_cast<Item*>(touch.target);
    if (!item)
        return;

    if (touch.phase == TouchPhase::ended) {
        item->setActive(false);
        touched_.reset();
        return;
    }

    touched_ = share(*item);
    if (touch.phase == TouchPhase::began && attempt_.boosters.sickleWaits())
        attempt_.boosters.onBoosterSickle(*item);
    else if (attempt_.waitsForPlayer() && isInReach(item))
        touchHandlerSwapping(touch, *item);
}

void Swapper::touchHandlerSwapping(const Touch& touch, Item& item) {
    const Point position = board_.globalToLocal(touch.position);
    if (touch.phase == TouchPhase::began) {
        item.setActive(true);
        firstTouch_ = position;
        return;
    }

    attempt_.possibleMoves.resetIdleTime();
    // A finger put down while the board was busy may have no start yet; it then begins here with a
    // swipe of zero.
    firstTouch_ = firstTouch_.value_or(position);
    Item* neighbour = swipedTowards(*item.tile(), position - *firstTouch_);
    if (!isInReach(neighbour))
        return;

    item.setActive(false);
    firstTouch_.reset();
    attempt_.removeTutorial();
    swapItems(item, *neighbour);
}

// The sideways part is tested first: a swipe of (-60, 10) gives 3600 > 3000 and picks the column
// to the left. Null comes back while neither part is long enough.
Item* Swapper::swipedTowards(const Tile& from, Point swipe) const {
    if (swipe.x * swipe.x > SWIPE_THRESHOLD_SQUARED)
        return board_.itemAt(from.row(), from.column() + (swipe.x < 0 ? -1 : 1));
    if (swipe.y * swipe.y > SWIPE_THRESHOLD_SQUARED)
        return board_.itemAt(from.row() + (swipe.y < 0 ? -1 : 1), from.column());
    return nullptr;
}

void Swapper::swapItems(Item& one, Item& two) {
    playSound("swipe_2_candies_op1");
    attempt_.swapStarted();
    dragged_ = share(one);
    other_ = share(two);

    // Taken before the first glide, which puts `one` on the other tile; read later, it would send
    // `two` to where it already is.
    Tile& from = *one.tile();
    // Both glides last SWAP_TIME, so the task of one stands for the pair.
    motion_ = glide(one, *two.tile(), 1.3);
    glide(two, from, 1.1);
    one.bringToFront();
}

// Runs after the tiles have been traded, so lookForMatches sees the new layout. A horseshoe
// swapped with a plain piece fires at that piece's type; another special with a plain piece needs
// a run, as two plain ones do.
Swapper::Verdict Swapper::play(Item& one, Item& two) {
    if (refuses(one, two))
        return Verdict::REFUSED;

    if (one.isSpecial() && two.isSpecial()) {
        attempt_.pairs.trigger(one, two);
    } else if (auto* horseshoe = as<Horseshoe>(one.type() == ITEM_HORSESHOE ? &one : &two)) {
        attempt_.specials.triggerVerezBomb(*horseshoe, horseshoe == &one ? two.type() : one.type());
        horseshoe->discard();
    } else {
        return lookForMatches(board_).empty() ? Verdict::REFUSED : Verdict::RUN;
    }
    return Verdict::FIRED;
}

} // namespace harvelle
