#include "core/ui/shop/PurchaseInfo.h"

#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {

PurchaseInfo& PurchaseInfo::show(std::string text) {
    return Util::stage().add<PurchaseInfo>(std::move(text));
}

PurchaseInfo::PurchaseInfo(std::string text) {
    Image& back = addImage("purchaseInfo", {}, Anchor::center);
    back.setScale(1.6);
    halfHeight_ = back.height() / 2;
    addLabel(std::move(text), Rect::around({}, {back.width() * 0.9, back.height() * 0.9}), Fonts::brown(40));

    setPosition(Util::stageRect().center());
    setTouchable(false);
    setAlpha(0);
    setScale(0);
    tween(0.5s, Transition::easeOutBack).fadeTo(1).scaleTo(1);
    tween(0.5s, Transition::easeInBack).after(1s).fadeTo(0).scaleTo(0).thenDispose();
}

void PurchaseInfo::keepAbove(double bottom) {
    setY(std::min(y(), bottom - halfHeight_));
}

} // namespace harvelle
