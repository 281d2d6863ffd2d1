#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// Tells the player that the saved game could not be read, and where its file is now. It drops in by itself.
class UnreadableStoreBox : public RopeBox {
public:
    explicit UnreadableStoreBox(const std::string& file);
};

} // namespace harvelle
