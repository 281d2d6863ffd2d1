#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

/// A pop-up that offers something for one button of the map. The map stays usable around it, so it leaves by
/// itself when the player chooses another button or starts a level: a stale offer can never be accepted.
class MapOfferBox : public RopeBox {
protected:
    explicit MapOfferBox(std::string_view board, bool closeButton = false, Callback okFunction = {});
};

} // namespace harvelle
