/*
 * Each helper creates one child, sets it up, adds it to this sprite and returns a reference, so
 * that the caller can go on adjusting it. Children added later lie above earlier ones, so the
 * order of the calls matters.
 */
#include "core/objects/BrisklaneSprite.h"

#include "Assets.h"
#include "core/util/Util.h"

namespace harvelle {

Image& BrisklaneSprite::addImage(std::string_view texture, Point at, Anchor anchor) {
    Image& image = add<Image>(Assets::getTexture(texture));
    // The pivot is set for this texture only. Code that swaps the texture later aligns the pivot
    // again, as Cookie and Egg do.
    image.alignPivot(anchor);
    image.setPosition(at);
    return image;
}

TextField& BrisklaneSprite::addLabel(std::string text, Rect box, TextStyle style) {
    TextField& label = add<TextField>(box.size(), std::move(text), std::move(style));
    label.setPosition({box.x, box.y});
    return label;
}

Button& BrisklaneSprite::addButton(std::string_view texture, Callback onPress) {
    Button& button = add<Button>(Assets::getTexture(texture));
    button.on(TRIGGERED, std::move(onPress));
    return button;
}

Button& BrisklaneSprite::addButton(std::string_view texture, std::string_view pressedTexture,
                                   Callback onPress) {
    Button& button = add<Button>(Assets::getTexture(texture), Assets::getTexture(pressedTexture));
    button.on(TRIGGERED, std::move(onPress));
    return button;
}

Quad& BrisklaneSprite::addDimmer(double alpha) {
    // The stage's size is read once, here; the sheet does not follow a later change.
    Quad& dimmer = add<Quad>(Util::stageRect().size(), Color{0x333333});
    dimmer.setAlpha(alpha);
    return dimmer;
}

} // namespace harvelle
