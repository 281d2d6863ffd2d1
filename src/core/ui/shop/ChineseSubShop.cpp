/*
 * Lays out a tab's tiles in a clipped container and slides them between their places and a parking
 * height. placeOf is the single source of resting places for adding, arriving and dragging, and
 * slide staggers the tweens in both directions. animateOut announces only the start of movement;
 * the matching ANIMATE_OFF comes from the next animateIn.
 */
#include "core/ui/shop/ChineseSubShop.h"

#include "Assets.h"
#include "core/ui/shop/ChineseArticle.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr double PARKED_Y = 650;
constexpr double STRIP_GAP = 10;
constexpr int TILES_IN_FIRST_ROW = 3;

/// The tiles of the two rows come in from a little to the left.
constexpr double ROW_DRIFT = 40;

} // namespace

ChineseSubShop::ChineseSubShop(std::string title, bool singleStyle)
    : title_(std::move(title)), singleStyle_(singleStyle), container_(add<Sprite>()) {
    const Size board = Assets::getTexture("popup_big").size();
    container_.setPosition({15, 15});
    container_.setClipRect(Rect{14, 0, board.width - 58, board.height - 40});
    if (!singleStyle_)
        container_.on(TOUCH, *this, [this](const Touch& touch) { drag(touch); });
}

void ChineseSubShop::addArticle(std::shared_ptr<ChineseArticle> artikle) {
    // The tile goes in first because placeOf measures the container's front tile.
    ChineseArticle& tile = container_.addChild(std::move(artikle));
    tile.setPosition({placeOf(container_.numChildren() - 1).x - (singleStyle_ ? ROW_DRIFT : 0), PARKED_Y});
}

// Needs at least one tile, whose width counts for all. With tiles 200 wide and no drag, strip
// index 2 stands at x 14 + 10 + 210 * 2 = 444. In the two-row style, index 3 opens the second row
// at x 250.
Point ChineseSubShop::placeOf(int index) const {
    const double tileWidth = container_.children().front()->width();
    if (!singleStyle_)
        return {container_.clipRect()->x + STRIP_GAP + (tileWidth + STRIP_GAP) * index + offSet_, 120};
    if (index < TILES_IN_FIRST_ROW)
        return {(tileWidth + 40) * index + 80, -118};
    return {340.0 * (index - TILES_IN_FIRST_ROW) + 250, 146};
}

Tween& ChineseSubShop::slide(int index, display::Easing easing) {
    Node& tile = *container_.children()[index];
    // A tile still on its way in must not be pulled by two tweens at once.
    tile.stopTweens();
    return tile.tween(0.5s, easing).after(0.1s * index);
}

void ChineseSubShop::animateIn() {
    const int count = container_.numChildren();
    for (int i = 0; i < count; ++i) {
        Tween& arrival = slide(i, Transition::easeOut).to(Prop::y, placeOf(i).y);
        if (singleStyle_)
            arrival.to(Prop::x, placeOf(i).x);
        // The last tile starts last, so its arrival ends the whole slide.
        if (i == count - 1)
            arrival.then([this] { dispatch(ANIMATE_OFF); });
    }
    // An empty tab has no last tile, so it reports the end at once; otherwise a lock set by the
    // other tabs would stay.
    dispatch(count > 0 ? ANIMATE_ON : ANIMATE_OFF);
}

void ChineseSubShop::animateOut() {
    for (int i = 0; i < container_.numChildren(); ++i)
        slide(i, Transition::easeIn).to(Prop::y, PARKED_Y);
    dispatch(ANIMATE_ON);
}

void ChineseSubShop::drag(const Touch& touch) {
    if (touch.phase != TouchPhase::moved)
        return;
    const int count = container_.numChildren();
    const double stripWidth = count * (container_.children().front()->width() + STRIP_GAP) + STRIP_GAP;
    // For a window 600 wide and a strip of 850 this is -250. A strip that fits gives 0 and cannot
    // be dragged.
    const double farthest = std::min(0.0, container_.clipRect()->width - stripWidth);
    const double step = globalToLocal(touch.position).x - globalToLocal(touch.previous).x;
    offSet_ = std::clamp(offSet_ + step, farthest, 0.0);
    for (int i = 0; i < count; ++i)
        container_.children()[i]->setX(placeOf(i).x);
}

} // namespace harvelle
