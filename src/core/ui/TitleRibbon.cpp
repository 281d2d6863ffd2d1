/*
 * Hangs a ribbon and a label around the middle of the board's top edge.
 */
#include "core/ui/TitleRibbon.h"

#include "Fonts.h"

namespace harvelle {

TitleRibbon::TitleRibbon(Rect board, std::string text) {
    ribbon_ = &addImage("title_ribbon", {0, -18}, Anchor::top);
    label_ = &addLabel(std::move(text), Rect::around({0, 22}, {410, 62}), Fonts::white(48));
    setPosition(board.at(Anchor::top));
}

void TitleRibbon::setText(std::string text) {
    label_->setText(std::move(text));
}

Rect TitleRibbon::plate() const {
    const Rect ribbon = ribbon_->bounds();
    const Rect label = label_->bounds();
    // The label's box gives the width and the ribbon the height, before both go to the parent's
    // space.
    return transform().apply(Rect{label.x, ribbon.y, label.width, ribbon.height});
}

} // namespace harvelle
