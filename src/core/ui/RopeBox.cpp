/*
 * Builds a board with ropes and optional buttons, and moves it in and out along y. Things on the
 * board are laid out in its unscaled space, since the scale is set on the whole box. Drops and
 * lifts share one task, so a new move cancels the one under way, and both go through `setOpen`,
 * which keeps the game's count of open boxes.
 */
#include "core/ui/RopeBox.h"

#include "Assets.h"
#include "Game.h"
#include "core/events/FarmEvents.h"
#include "core/ui/HUD.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "display/Painter.h"

#include <cmath>

namespace harvelle {
namespace {

/// The two ropes. Over a shown HUD they end at its top bar, as if they ran on behind it like the ropes of
/// the boxes beneath the HUD, so that the counters stay readable over every box.
class Ropes : public BrisklaneSprite {
protected:
    void paintOn(display::Painter& painter, const display::Look& look) override {
        const double barBottom = HUD::exists() ? HUD::getHUDInstance().coveredTop() : 0;
        if (barBottom <= 0)
            return BrisklaneSprite::paintOn(painter, look);
        constexpr double FAR = 1e6;
        // The box moves and may be scaled, so the bar's edge is converted to the ropes' space at
        // each painting.
        const double top = globalToLocal({0, barBottom}).y;
        BrisklaneSprite::paintOn(painter, look.clippedTo({-FAR, top, 2 * FAR, FAR}));
    }
};

} // namespace

RopeBox::RopeBox(std::string_view board, bool closeButton, Callback okFunction, std::string okButtonText)
    : board_(addImage(board).bounds()) {
    // The board was added in the initializer list, so index 0 puts the ropes behind it.
    auto& ropes = addChildAt(std::make_shared<Ropes>(), 0);
    ropes.setTouchable(false);
    addRope(ropes, 0, 1);
    addRope(ropes, board_.width, -1);
    if (closeButton)
        addCloseButton([this] { animateOut(true); });
    if (okFunction) {
        okBtn_ = &add<BLButton>(std::move(okButtonText));
        okBtn_->place({board_.width / 2, board_.height - 30}, Anchor::bottom);
        okBtn_->on(TRIGGERED, [this, okFunction = std::move(okFunction)] {
            okFunction();
            animateOut(true);
        });
    }
    setScale(Util::fitScale(board_.width));
}

RopeBox::~RopeBox() {
    // A box destroyed while still open has to leave the count; after a lift this changes nothing.
    setOpen(false);
}

void RopeBox::addRope(BrisklaneSprite& ropes, double edgeX, double inward) {
    Image& rope = ropes.addImage("rope");
    rope.setScaleX(inward);
    rope.setScaleY(1.3);
    // The right rope is mirrored and grows leftwards from its position. With a rope 20 wide and a
    // board of 600 they cover 20 to 40 and 560 to 580, hence the double inset in `betweenRopes`.
    rope.setPosition({edgeX + inward * rope.width(), -0.9 * rope.height()});
}

void RopeBox::addCloseButton(Callback onClose) {
    closeBtn_ = &addButton("close_button", [onClose = std::move(onClose)] {
        playSound("close_button_op1");
        onClose();
    });
    closeBtn_->place(board_.at(Anchor::topRight), Anchor::topRight);
}

void RopeBox::animateIn(double yDest, bool center) {
    setOpen(true);
    setY(-height());
    setTouchable(true);
    if (center) {
        centerHorizontally();
        const int hudHeight = HUD::getHUDInstance().getHUDHeight();
        // With a stage 768 high, a board of 400 and a HUD of 80 the top comes to 224, leaving 144
        // above and below.
        yDest = std::trunc((Constants::STAGE_HEIGHT - getHeight() - hudHeight) * 0.5 + hudHeight);
    }
    slide_.cancel();
    slide_ = tween(1s, Transition::easeOutBack).to(Prop::y, yDest).task();
}

void RopeBox::animateOut(bool remove) {
    setOpen(false);
    // Keeps the buttons from being pressed again during the lift; `animateIn` turns touches back
    // on.
    setTouchable(false);
    slide_.cancel();
    Tween& lift = tween(0.7s, Transition::easeInBack).to(Prop::y, -height());
    if (remove)
        lift.then([this] { dispatch(FarmEvents::ROPE_BOX_REMOVED); }).thenDispose();
    slide_ = lift.task();
}

void RopeBox::closeButtonDisabled() {
    closeBtn_->setEnabled(false);
    closeBtn_->setFilter(Filter::gray);
}

void RopeBox::closeButtonEnabled() {
    closeBtn_->setEnabled(true);
    closeBtn_->setFilter(Filter::none);
}

Rect RopeBox::betweenRopes() const {
    const double inset = 2 * Assets::getTexture("rope").width();
    return {inset, 0, board_.width - 2 * inset, board_.height};
}

int RopeBox::getHeight() const {
    return static_cast<int>(board_.height * scaleY());
}

double RopeBox::topAt(double share) const {
    return std::trunc((Constants::STAGE_HEIGHT - getHeight()) * share);
}

void RopeBox::centerHorizontally() {
    setX((Constants::STAGE_WIDTH - board_.width * scaleX()) / 2);
}

void RopeBox::setOpen(bool open) {
    // Only a change counts, so repeated calls with the same value leave the total right.
    if (open != open_)
        Game::openRopeBoxes += open ? 1 : -1;
    open_ = open;
}

} // namespace harvelle
