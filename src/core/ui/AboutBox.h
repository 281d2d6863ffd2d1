#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// The title, the version and the credits. It drops in by itself.
class AboutBox : public RopeBox {
public:
    AboutBox();
};

} // namespace harvelle
