#pragma once

#include "core/Display.h"

namespace harvelle {

/// The standard button: a label, and at its right end perhaps an icon. It sends TRIGGERED.
class BLButton : public Button {
public:
    enum Style { GREEN, BLUE, GREEN_SHORT, GREEN_LONG, FACEBOOK };

    explicit BLButton(std::string text, Style style = GREEN, std::optional<Texture> icon = {});

    void setText(std::string text);

    /// Gives the button an icon, or another picture to the one it has.
    void setIcon(Texture texture);

    /// Moves the icon to the right.
    void setIconOffset(double offset);

private:
    void fitLabel();

    TextField& label_;
    Image* icon_ = nullptr;
};

} // namespace harvelle
