/*
 * Covers the stage with a dimmer and a label, whose text updateTexts can fetch again from Language
 * at a later time.
 */
#include "core/ui/ingame/PausedGameOverlay.h"

#include "core/util/Language.h"
#include "core/util/Util.h"

namespace harvelle {

PausedGameOverlay::PausedGameOverlay() {
    addDimmer(0.7);
    label_ = &addLabel("", Util::stageRect(), Fonts::white(40));
    label_->setColor(Constants::YELLOW);
    updateTexts();
}

void PausedGameOverlay::updateTexts() {
    label_->setText(Language::getString("PAUSE"));
}

} // namespace harvelle
