#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The toast that confirms a purchase or a prize. It pops up, takes no touches, and is gone after 1.5 s.
class PurchaseInfo : public BrisklaneSprite {
public:
    /// Shows one in the middle of the stage, above everything. The caller may move it.
    static PurchaseInfo& show(std::string text);

    explicit PurchaseInfo(std::string text);

    /// Half its width at full size, in stage units.
    double halfWidth() const { return halfWidth_; }

    /// Stands in the middle of the band between these two y of the stage, shrunk if the band is lower than
    /// it.
    void fitBetween(double top, double bottom);

private:
    BrisklaneSprite& body_;
    double halfWidth_ = 0;
    double halfHeight_ = 0;
};

} // namespace harvelle
