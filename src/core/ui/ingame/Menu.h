#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The strip at the stage's right edge. Its pause button slides it open on the help, sound and leave buttons,
/// of which the first sends SHOW_HELP and the last LEAVE_LEVEL. Play goes on while it is open.
class Menu : public BrisklaneSprite {
public:
    Menu();

private:
    Button& addMenuButton(const std::string& texture, int slot, Callback onPress);
    double closedX() const;
    void setOpen(bool open);
    void toggleSound();
    void showSoundState();

    Image& background_;
    Button& pause_;
    Button& play_;
    Button& sound_;
};

} // namespace harvelle
