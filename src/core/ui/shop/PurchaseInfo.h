#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The toast that confirms a purchase or a prize. It pops up, takes no touches, and is gone after 1.5 s.
class PurchaseInfo : public BrisklaneSprite {
public:
    /// Shows one in the middle of the stage, above everything. The caller may move it.
    static PurchaseInfo& show(std::string text);

    explicit PurchaseInfo(std::string text);

    /// Moves up, if need be, so that at full size it ends above this y of the stage.
    void keepAbove(double bottom);

private:
    double halfHeight_ = 0;
};

} // namespace harvelle
