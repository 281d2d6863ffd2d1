#pragma once

#include "core/ui/ingame/DialogBox.h"

namespace harvelle {

/// The rules in a few lines and a picture.
class HelpBox : public DialogBox {
public:
    HelpBox();
};

} // namespace harvelle
