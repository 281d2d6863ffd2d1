/*
 * Draws the button from a pair of textures and gives the label the room that the icon leaves.
 * Whatever adds or moves the icon has to call fitLabel() afterwards.
 */
#include "core/ui/BLButton.h"

#include "Assets.h"
#include "Fonts.h"

namespace harvelle {
namespace {

// Indexed by Style, so the order must match the enum. Each name also needs a texture with
// "Pressed" appended.
constexpr std::string_view STYLE_TEXTURES[] = {"btnContinue", "btnBlue", "buyBtn", "btnGreenLong", "btnFb"};
constexpr double ICON_WIDTH = 50;

/// The label keeps off the rounded ends, and off the lip along the lower edge.
constexpr double LABEL_MARGIN = 16;
constexpr double LIP = 8;

} // namespace

BLButton::BLButton(std::string text, Style style, std::optional<Texture> icon)
    : Button(Assets::getTexture(STYLE_TEXTURES[style]),
             Assets::getTexture(std::string(STYLE_TEXTURES[style]) + "Pressed")),
      label_(add<TextField>(Size{}, std::move(text), Fonts::white(35))) {
    if (icon)
        setIcon(*icon);
    fitLabel();
}

void BLButton::setText(std::string text) {
    label_.setText(std::move(text));
}

void BLButton::setIcon(Texture texture) {
    if (icon_) {
        icon_->setTexture(std::move(texture));
        return;
    }
    const Size face = upTexture().size();
    icon_ = &add<Image>(std::move(texture));
    // Uses the icon's width before it is scaled: on a face 300 wide, an icon 100 wide starts at
    // 240 + 5 - 20 = 225.
    const double x = face.width * 0.8 + 5 - 0.2 * icon_->width();
    icon_->scaleToWidth(ICON_WIDTH);
    icon_->place({x, face.height / 2}, Anchor::left);
    fitLabel();
}

void BLButton::setIconOffset(double offset) {
    // The button must already have an icon. Offsets add up over repeated calls.
    icon_->setX(icon_->x() + offset);
    fitLabel();
}

void BLButton::fitLabel() {
    const Size face = upTexture().size();
    const double left = icon_ ? 2 * LABEL_MARGIN : LABEL_MARGIN;
    const double right = icon_ ? icon_->x() : face.width - LABEL_MARGIN;
    label_.setX(left);
    label_.setBox({right - left, face.height - LIP});
}

} // namespace harvelle
