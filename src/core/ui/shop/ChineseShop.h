#pragma once

#include "core/ui/RopeBox.h"

namespace harvelle {

class ChineseSubShop;

/// A shop board with a row of tab titles. While tiles slide, the titles and the HUD's wallet take no touches.
/// Its close button lifts it out without removing it.
class ChineseShop : public RopeBox {
public:
    static std::shared_ptr<ChineseShop> makeLivesShop();

    /// The bundles and the single boosters, with that day's sales (0 for Sunday).
    static std::shared_ptr<ChineseShop> makeItemShop(int weekday);

    ChineseShop();

    void addSubShop(std::shared_ptr<ChineseSubShop> subShop);

    /// The other tabs slide out at once, and this one slides in a second later.
    void setSubshop(int id);

    /// A shop always drops to the same height.
    void animateIn(double yDest = 0, bool center = false) override;

private:
    void rebuildTitles();
    void setLocked(bool locked);

    std::vector<ChineseSubShop*> subShops_;
    std::vector<TextField*> titles_;
    BrisklaneSprite& titleRow_;
    Task pendingSlideIn_;
    int activeShopId_ = 0;
};

} // namespace harvelle
