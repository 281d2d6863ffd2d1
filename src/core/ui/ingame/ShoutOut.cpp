#include "core/ui/ingame/ShoutOut.h"

#include "core/ui/RimmedLabel.h"
#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr double FONT_SIZE = 90;

/// Judged by its green, which is most of the brightness that the eye sees.
bool isDark(Color color) {
    return (color >> 8 & 0xFF) < 0xA0;
}

} // namespace

void ShoutOut::doShoutOut(std::string text, Seconds time, std::string_view soundName, Color color) {
    if (registered())
        return;
    Util::stage().add<ShoutOut>(std::move(text), time, color, MIDDLE).registered_ = true;
    if (!soundName.empty())
        playSound(Util::getLanguage() + "_" + std::string(soundName));
}

void ShoutOut::announce(std::string text, Seconds time, Color color, double y) {
    Util::stage().add<ShoutOut>(std::move(text), time, color, y);
}

ShoutOut::ShoutOut(std::string text, Seconds time, Color color, double y) {
    const Rect stage = Util::stageRect();
    const Rect box = Rect::around({stage.center().x, y}, {0.9 * stage.width, 250});
    if (isDark(color))
        add<RimmedLabel>(text, box, FONT_SIZE, color);
    else
        addLabel(std::move(text), box, Fonts::shout(FONT_SIZE)).setColor(color);
    setTouchable(false);
    setAlpha(0);
    tween(time, CustomTransitions::easeBackToStart).fadeTo(1);
    tween(time).to(Prop::y, -50).then([this] {
        // The end of any shout, an announcement too, makes room for the next.
        if (ShoutOut* shout = registered())
            shout->registered_ = false;
        dispose();
    });
}

ShoutOut* ShoutOut::registered() {
    for (const auto& child : Util::stage().children()) {
        if (auto* shout = dynamic_cast<ShoutOut*>(child.get()); shout && shout->registered_)
            return shout;
    }
    return nullptr;
}

} // namespace harvelle
