#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class BossSealBox;

/// The lock on a boss level. A tap opens it when the player's stars suffice, and otherwise offers the missing
/// ones for apples. Once open it is invisible.
class BossSeal : public BrisklaneSprite {
public:
    /// 70 % of the stars up to that level. The product falls just short of 2.1, so level 120 needs 251.
    static constexpr int starsNeeded(int nr) { return static_cast<int>(nr * (3 * 0.7)); }

    explicit BossSeal(int nr);

    void onClick();

private:
    /// Apples for the stars that are missing now; 0 when none is.
    int price() const;
    void offerBuyOut();
    void buyOut();
    void playOpening();

    int nr_;
    bool opened_ = false;
    std::weak_ptr<BossSealBox> box_;
};

} // namespace harvelle
