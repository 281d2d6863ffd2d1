#pragma once

#include "core/Display.h"

namespace harvelle {

/// The kit's lettering.
class TB {
public:
    static constexpr const char* MORE_GAMES = "More FREE Games!";

    /// The height of a line, in text sizes.
    static constexpr double LINE_HEIGHT = 1.5;

    /// Oswald where it is installed, else a condensed face that comes with the system.
    static std::string getFontName() { return "Oswald,Roboto Condensed"; }

    /// A text centred in a box.
    static std::shared_ptr<TextField> label(std::string text, Rect box, double size, Color color) {
        auto field =
            std::make_shared<TextField>(box.size(), std::move(text), TextStyle{getFontName(), size, color});
        field->setPosition(box.at(Anchor::topLeft));
        return field;
    }
};

} // namespace harvelle
