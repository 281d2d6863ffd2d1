/*
 * Builds a button from one texture used twice, as the button itself and as a tinted face on top of
 * it. Touches only change the tint, while a completed press is passed on as the play event.
 */
#include "sdk/PlayButton.h"

#include "Assets.h"
#include "sdk/SDKEvent.h"
#include "sdk/util/TB.h"

namespace harvelle {
namespace {

constexpr Color BLACK = 0x000000;
constexpr double SHADOW_OFFSET = 2;
constexpr Color PRESSED_DARKENING = 50;

// Each channel stops at zero instead of borrowing from the next: 0x1CFF07 becomes 0x00CD00.
Color darkened(Color color) {
    Color result = 0;
    for (const int shift : {0, 8, 16})
        result |= (std::max(color >> shift & 0xFF, PRESSED_DARKENING) - PRESSED_DARKENING) << shift;
    return result;
}

} // namespace

PlayButton::PlayButton(Rect area, double textSize, Color color) {
    const auto [width, height] = area.size();
    setPosition(area.at(Anchor::topLeft));

    const Texture picture = Assets::getTexture("button");
    auto& button = add<Button>(picture, picture);
    auto& face = button.add<Image>(picture);
    face.setColor(color);
    button.setWidth(width);
    button.setHeight(height);
    button.on(TOUCH, [&face, color](const Touch& touch) {
        face.setColor(touch.phase == TouchPhase::ended ? color : darkened(color));
    });
    button.on(TRIGGERED, [this] { dispatch(SDKEvent::PLAY_BUTTON_HIT); });

    // The shadow is added first, so that the white label covers all but its offset edge.
    addChild(TB::label("Play", {SHADOW_OFFSET, SHADOW_OFFSET, width, height}, textSize, BLACK));
    addChild(TB::label("Play", {0, 0, width, height}, textSize, WHITE));
}

} // namespace harvelle
