#include "core/ui/ingame/HelpBox.h"

#include "Constants.h"
#include "core/util/Language.h"

namespace harvelle {

HelpBox::HelpBox() : DialogBox("click") {
    board()
        .addLabel(Language::getString("TUTORIAL_HEAD"), across(40, {640, 60}), Fonts::white(40))
        .setColor(Constants::YELLOW);
    board().addLabel(Language::getString("TUTORIAL_DISC"), across(110, {688, 200}), Fonts::white(30));
    const Node& button = addOkButton(Language::getString("TUTORIAL_BUTTON"), 70, [this] { close(); });
    board().addImage("help", button.bounds().at(Anchor::top) - Point{0, 20}, Anchor::bottom);
}

} // namespace harvelle
