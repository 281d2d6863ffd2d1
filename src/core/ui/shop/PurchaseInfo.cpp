/*
 * Builds the toast from two nested nodes so that two scales can act at once: the tweens pop the
 * outer node, while fitBetween shrinks body_.
 */
#include "core/ui/shop/PurchaseInfo.h"

#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

PurchaseInfo& PurchaseInfo::show(std::string text) {
    return Util::stage().add<PurchaseInfo>(std::move(text));
}

PurchaseInfo::PurchaseInfo(std::string text) : body_(add<BrisklaneSprite>()) {
    Image& back = body_.addImage("purchaseInfo", {}, Anchor::center);
    back.setScale(1.6);
    halfWidth_ = back.width() / 2;
    halfHeight_ = back.height() / 2;
    body_.addLabel(std::move(text), Rect::around({}, {back.width() * 0.9, back.height() * 0.9}),
                   Fonts::brown(40));

    setPosition(Util::stageRect().center());
    setTouchable(false);
    setAlpha(0);
    setScale(0);
    tween(0.5s, Transition::easeOutBack).fadeTo(1).scaleTo(1);
    // The delay counts from creation: the toast pops up until 0.5 s, stands until 1 s and disposes
    // of itself at 1.5 s.
    tween(0.5s, Transition::easeInBack).after(1s).fadeTo(0).scaleTo(0).thenDispose();
}

void PurchaseInfo::fitBetween(double top, double bottom) {
    setY((top + bottom) / 2);
    // A toast 200 high in a band of 150 gets 0.75; a roomier band never enlarges it.
    body_.setScale(std::min(1.0, (bottom - top) / (2 * halfHeight_)));
}

} // namespace harvelle
