#include "core/ui/ingame/ShoutOut.h"

#include "core/ui/RimmedLabel.h"
#include "core/ui/RopeBox.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <algorithm>
#include <vector>

namespace harvelle {
namespace {

constexpr double FONT_SIZE = 90;

/// A popping shout springs from this scale and overshoots its size by a tenth of the way.
constexpr double POP_FIRST_SCALE = 0.4;
constexpr double POP_LARGEST_SCALE = 1 + 0.1 * (1 - POP_FIRST_SCALE);

/// The rim of the letters reaches beyond their box.
constexpr double ROPE_CLEARANCE = 20;

/// Judged by its green, which is most of the brightness that the eye sees.
bool isDark(Color color) {
    return (color >> 8 & 0xFF) < 0xA0;
}

/// Where the lines of a text, or of the texts in a sprite, lie in its own space; with `ink`, where their
/// letters are drawn.
Rect lettersOf(const Node& node, bool ink = false) {
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        return ink ? field->inkBounds() : field->textBounds();
    std::optional<Rect> all;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& child : sprite->children()) {
            const Rect placed = child->transform().apply(lettersOf(*child, ink));
            all = all ? all->united(placed) : placed;
        }
    }
    return all.value_or(Rect{});
}

Sprite& parentOf(const ShoutPlace& place) {
    return place.on ? *place.on : Util::stage();
}

} // namespace

void ShoutOut::doShoutOut(std::string text, Seconds time, std::string_view soundName, Color color,
                          ShoutPlace place) {
    if (registered())
        return;
    parentOf(place).add<ShoutOut>(std::move(text), time, color, place).registered_ = true;
    if (!soundName.empty())
        playSound(Util::getLanguage() + "_" + std::string(soundName));
}

void ShoutOut::announce(std::string text, Seconds time, Color color, double y) {
    Util::stage().add<ShoutOut>(std::move(text), time, color, ShoutPlace{.y = y});
}

void ShoutOut::putBehind(RopeBox& front) {
    Sprite& layer = *front.parent();
    const Rect free = front.betweenRopes();
    const double left = front.localToGlobal(free.at(Anchor::left)).x + ROPE_CLEARANCE;
    const double right = front.localToGlobal(free.at(Anchor::right)).x - ROPE_CLEARANCE;
    std::vector<std::shared_ptr<ShoutOut>> shouts;
    for (const auto& child : Util::stage().children()) {
        if (auto shout = std::dynamic_pointer_cast<ShoutOut>(child))
            shouts.push_back(std::move(shout));
    }
    for (const auto& shout : shouts) {
        const Point onScreen = shout->localToGlobal({});
        layer.addChildAt(shout, layer.childIndex(front));
        shout->setPosition(layer.globalToLocal(onScreen));
        shout->narrowTo(left, right);
    }
}

Rect ShoutOut::letters(bool ink) const {
    return label_->transform().apply(lettersOf(*label_, ink));
}

void ShoutOut::narrowTo(double left, double right) {
    const Rect letters = this->letters();
    const double width = rising_->localToGlobal(letters.at(Anchor::right)).x -
                         rising_->localToGlobal(letters.at(Anchor::left)).x;
    if (width > right - left)
        shrinkBy((right - left) / width);
}

void ShoutOut::shrinkBy(double factor) {
    const Point centre = letters().center();
    label_->setScale(label_->scaleX() * factor);
    label_->setPosition(centre + (label_->position() - centre) * factor);
}

ShoutOut::ShoutOut(std::string text, Seconds time, Color color, ShoutPlace place) {
    const Sprite& parent = parentOf(place);
    const Rect stage = Util::stageRect();
    const double left = parent.globalToLocal({stage.x + 0.05 * stage.width, 0}).x;
    const double right = parent.globalToLocal({stage.right() - 0.05 * stage.width, 0}).x;
    const Rect box{left, place.y - 125, right - left, 250};

    // The text rises within the shout, so that the shout itself may change places on the way.
    auto& rising = add<BrisklaneSprite>();
    rising_ = &rising;
    if (isDark(color)) {
        label_ = &rising.add<RimmedLabel>(text, box, FONT_SIZE, color);
    } else {
        TextField& label = rising.addLabel(std::move(text), box, Fonts::shout(FONT_SIZE));
        label.setColor(color);
        label_ = &label;
    }
    // A popping shout keeps within the limits at the top of its spring.
    const double largest = place.pops ? POP_LARGEST_SCALE : 1;
    const Rect ink = letters(true);
    double factor = 1;
    if (place.tallest > 0)
        factor = std::min(factor, place.tallest / (ink.height * largest));
    if (place.widest > 0)
        factor = std::min(factor, place.widest / (ink.width * largest));
    if (factor < 1)
        shrinkBy(factor);
    setTouchable(false);
    setAlpha(0);
    if (place.pops)
        pop(time, place.y);
    else
        rise(time);
}

void ShoutOut::rise(Seconds time) {
    tween(time, CustomTransitions::easeBackToStart).fadeTo(1);
    rising_->tween(time).to(Prop::y, -RISE).then([this] { end(); });
}

void ShoutOut::pop(Seconds time, double middle) {
    constexpr Seconds GROWTH = 0.4s;
    constexpr Seconds FADE = 0.3s;
    // Its letters are drawn, and grow, about the place's middle, whatever their lines reach above or below.
    label_->setY(label_->y() + middle - letters(true).center().y);
    const Point centre = letters(true).center();
    rising_->setScale(POP_FIRST_SCALE);
    rising_->setPosition(centre * (1 - POP_FIRST_SCALE));
    rising_->tween(GROWTH, Transition::easeOutBack).scaleTo(1).moveTo({0, 0});
    tween(FADE / 2).fadeTo(1);
    tween(FADE).after(time - FADE).fadeTo(0).then([this] { end(); });
}

void ShoutOut::end() {
    // The end of any shout, an announcement too, makes room for the next.
    if (ShoutOut* shout = registered())
        shout->registered_ = false;
    dispose();
}

bool ShoutOut::anyShowing() {
    return findIn(Util::stage(), false) != nullptr;
}

ShoutOut* ShoutOut::registered() {
    return findIn(Util::stage(), true);
}

ShoutOut* ShoutOut::findIn(const Sprite& sprite, bool registeredOnly) {
    for (const auto& child : sprite.children()) {
        if (auto* shout = dynamic_cast<ShoutOut*>(child.get());
            shout && (shout->registered_ || !registeredOnly))
            return shout;
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            if (ShoutOut* shout = findIn(*inner, registeredOnly))
                return shout;
        }
    }
    return nullptr;
}

} // namespace harvelle
