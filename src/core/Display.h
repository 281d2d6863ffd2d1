/*
 * Brings the display layer's common types into the game's namespace, so that game code can write
 * Image or Rect without a prefix. It also opens the chrono literals, which is what makes durations
 * such as 0.5s work there.
 */
#pragma once

#include "display/Button.h"
#include "display/Image.h"
#include "display/MovieClip.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace display {
// A declaration is enough for the alias below and for pointers; code that creates a particle
// system needs its full definition.
class ParticleSystem;
class Runtime;
} // namespace display

/// The names of the display layer that the game uses all the time.
namespace harvelle {

using namespace std::chrono_literals;

namespace Transition = display::Transition;

using display::Anchor;
using display::BlendMode;
using display::Button;
using display::Callback;
using display::Color;
using display::EventType;
using display::Filter;
using display::HAlign;
using display::Image;
using display::Juggler;
using display::MovieClip;
using display::Node;
using display::Owner;
using display::ParticleSystem;
using display::Point;
using display::Prop;
using display::Quad;
using display::Rect;
using display::Seconds;
using display::share;
using display::Size;
using display::Sprite;
using display::Task;
using display::TextField;
using display::TextStyle;
using display::Texture;
using display::TOUCH;
using display::Touch;
using display::TouchPhase;
using display::TRIGGERED;
using display::Tween;
using display::VAlign;
using display::WHITE;

} // namespace harvelle
