/*
 * Fills a dialog board with the rules, and its OK button closes it just as the corner button does.
 */
#include "core/ui/ingame/HelpBox.h"

#include "core/util/Language.h"

namespace harvelle {

HelpBox::HelpBox() : DialogBox("click") {
    board().addLabel(Language::getString("TUTORIAL_HEAD"), across(40, {640, 60}), Fonts::pink(44));
    board().addLabel(Language::getString("TUTORIAL_DISC"), across(106, {688, 200}), Fonts::brown(32));
    const Node& button = addOkButton(Language::getString("TUTORIAL_BUTTON"), 70, [this] { close(); });
    // The picture stands 20 above the button, so it follows the button's place.
    board().addImage("help", button.bounds().at(Anchor::top) - Point{0, 20}, Anchor::bottom);
}

} // namespace harvelle
