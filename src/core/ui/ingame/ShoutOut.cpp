#include "core/ui/ingame/ShoutOut.h"

#include "core/util/CustomTransitions.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {

void ShoutOut::doShoutOut(std::string text, Seconds time, std::string_view soundName, Color color) {
    if (!showing_.expired())
        return;
    showing_ = share(Util::stage().add<ShoutOut>(std::move(text), time, color));
    if (!soundName.empty())
        playSound(Util::getLanguage() + "_" + std::string(soundName));
}

void ShoutOut::announce(std::string text, Seconds time, Color color) {
    Util::stage().add<ShoutOut>(std::move(text), time, color);
}

ShoutOut::ShoutOut(std::string text, Seconds time, Color color) {
    const Rect stage = Util::stageRect();
    addLabel(std::move(text), Rect::around(stage.center(), {0.9 * stage.width, 250}), Fonts::shout(90))
        .setColor(color);
    setTouchable(false);
    setAlpha(0);
    tween(time, CustomTransitions::easeBackToStart).fadeTo(1);
    tween(time).to(Prop::y, -50).then([] { showing_.reset(); }).thenDispose();
}

} // namespace harvelle
