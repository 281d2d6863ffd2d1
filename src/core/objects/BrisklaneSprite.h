#pragma once

#include "Fonts.h"
#include "core/Display.h"

namespace harvelle {

/// The base of nearly every screen, panel and piece: a container that can put the game's pictures and texts
/// on itself in a line each.
class BrisklaneSprite : public Sprite {
public:
    /// The picture's anchor is its pivot and lies on `at`.
    Image& addImage(std::string_view texture, Point at = {}, Anchor anchor = Anchor::topLeft);

    TextField& addLabel(std::string text, Rect box, TextStyle style);

    Button& addButton(std::string_view texture, Callback onPress);
    Button& addButton(std::string_view texture, std::string_view pressedTexture, Callback onPress);

    /// A dark sheet of the stage's size at this sprite's origin. It stops every touch.
    Quad& addDimmer(double alpha);
};

} // namespace harvelle
