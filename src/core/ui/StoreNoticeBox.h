#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// Tells the player what became of the saved game, and where its file is. It drops in by itself.
class StoreNoticeBox : public RopeBox {
public:
    StoreNoticeBox(const std::string& message, const std::string& file);
};

} // namespace harvelle
